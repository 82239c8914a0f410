#pragma once
// Tests name controls in data tables, known only at run time.

#include <QString>

#include "navigation/ScreenState.h"

inline navigation::ElementId elementNamed(const QString& name)
{
    const std::size_t row = layout::findControl(name.toStdString());
    if (row == layout::noControl)
        qFatal("no control named %s", qPrintable(name));
    return navigation::ElementId::atRow(row);
}
