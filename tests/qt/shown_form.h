#pragma once
// The main window, shown and active on the offscreen platform, and what the
// widget tests share to drive it.

#include <QApplication>
#include <QTest>

#include <memory>

#include "Unit1.h"
#include "controls/look.h"
#include "element_by_name.h"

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

// The widget of a control named at run time, and a left click on it.
inline QWidget* widgetNamed(TForm1& form, const QString& name)
{
    return form.control(elementNamed(name));
}

inline void clickOn(TForm1& form, const QString& name)
{
    QTest::mouseClick(widgetNamed(form, name), Qt::LeftButton);
}

// A widget test's entry: the application in the program's classic look.
#define WIDGET_TEST_MAIN(TestClass)                     \
    int main(int argc, char** argv)                     \
    {                                                   \
        QApplication application(argc, argv);           \
        controls::applyClassicLook(application);        \
        TestClass test;                                 \
        return QTest::qExec(&test, argc, argv);         \
    }
