#pragma once
// The main window, shown and active on the offscreen platform.

#include <QTest>

#include <memory>

#include "Unit1.h"

// Null when the window did not become active.
inline std::unique_ptr<TForm1> shownForm()
{
    auto form = std::make_unique<TForm1>();
    // The offscreen platform cannot pass the fixed size on to a window
    // manager and says so; that is no fault of the window.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}
