/*
 * Makes a window before a test function and destroys it after, and finds its controls by name for
 * clicks and checks.
 */
#include "form_fixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QTest>

#include "shown_form.h"

void FormFixture::init()
{
    form_ = shownForm();
    // On failure this returns from init, so atStart never runs with a null form_.
    QVERIFY2(form_, "the window did not become active");
    atStart();
}

void FormFixture::cleanup()
{
    form_.reset();
}

void FormFixture::click(const QString& name)
{
    clickOn(*form_, name);
}

QWidget* FormFixture::widget(const QString& name) const
{
    return widgetNamed(*form_, name);
}

QAction* FormFixture::menuAction(const QString& name) const
{
    return form_->menuBar()->findChild<QAction*>(name);
}

QImage FormFixture::clientPixels() const
{
    return form_->clientArea()->grab().toImage();
}

void FormFixture::restPointerAt(QPoint point)
{
    QWidget* area = form_->clientArea();
    QWidget* under = area->childAt(point);
    // Where no child covers the point, childAt gives null and the client area takes the event.
    if (!under)
        under = area;
    QHelpEvent rest(QEvent::ToolTip, under->mapFrom(area, point), area->mapToGlobal(point));
    QApplication::sendEvent(under, &rest);
}
