#pragma once
// What the widget tests of the window share: a fresh window, shown and
// active on the offscreen platform, for every test function, and the few
// ways they drive and read it.

#include <QAction>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

#include "Unit1.h"

class FormFixture : public QObject {
    Q_OBJECT
protected:
    // Runs before every test function, once the window shows: a test whose
    // functions all start on another screen opens it here.
    virtual void atStart() {}

    void click(const QString& name);
    QWidget* widget(const QString& name) const;
    QAction* menuAction(const QString& name) const;
    QImage clientPixels() const;
    // What Qt does once the pointer has rested at `point` of the client
    // area: asks the control under it for its tooltip.
    void restPointerAt(QPoint point);

    std::unique_ptr<TForm1> form_;

private slots:
    void init();
    void cleanup();
};
