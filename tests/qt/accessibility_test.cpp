// What a screen reader finds: every button, image, memo, label, panel and
// group box of the window has its role and a name, and every picture a
// short description.

#include <QAccessible>
#include <QTest>

#include <memory>

#include "shown_form.h"

// Lets the role travel through a data column.
Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlsHaveRoleAndName_data();
    void controlsHaveRoleAndName();
    void decorationIsLeftOut();

private:
    // One window serves all the tests, which only read from it.
    std::unique_ptr<TForm1> form_;
};

void AccessibilityTest::initTestCase()
{
    form_ = shownForm();
    QVERIFY(form_);
}

void AccessibilityTest::cleanupTestCase()
{
    form_.reset();
}

void AccessibilityTest::controlsHaveRoleAndName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    using layout::Kind;
    // The rows come from the layout table itself, so a control added there is tested without a
    // change here.
    for (const layout::Control& row : layout::windowControls) {
        if (layout::isDecoration(row))
            continue;
        QAccessible::Role role = QAccessible::NoRole;
        switch (row.kind) {
        case Kind::Button: role = QAccessible::Button; break;
        case Kind::Image: role = QAccessible::Graphic; break;
        case Kind::Memo: role = QAccessible::EditableText; break;
        case Kind::Label: role = QAccessible::StaticText; break;
        case Kind::Panel: role = QAccessible::Pane; break;
        case Kind::GroupBox: role = QAccessible::Grouping; break;
        // No default branch: a compiler that warns about switches can then point out a Kind that
        // has no role here.
        case Kind::Shape:
        case Kind::Bevel: break;
        }
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        QTest::newRow(qPrintable(name)) << name << role;
    }
}

void AccessibilityTest::controlsHaveRoleAndName()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QWidget* widget = widgetNamed(*form_, name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    // A name made of spaces alone counts as missing.
    QVERIFY(!accessible->text(QAccessible::Name).trimmed().isEmpty());
    if (role == QAccessible::Graphic)
        QVERIFY(!accessible->text(QAccessible::Description).trimmed().isEmpty());
}

void AccessibilityTest::decorationIsLeftOut()
{
    // Shapes, bevels and the line under the strip's name are no children
    // of their containers for a screen reader; everything else is.
    int decorations = 0;
    for (const layout::Control& row : layout::windowControls) {
        if (row.parent.empty())
            continue;
        QWidget* widget = widgetNamed(*form_, QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
        QAccessibleInterface* container = QAccessible::queryAccessibleInterface(widget->parentWidget());
        QVERIFY(container);
        bool listed = false;
        // Looks for the widget the way a screen reader walks down, from the container through its
        // children.
        for (int i = 0; i < container->childCount(); ++i)
            listed = listed || container->child(i)->object() == widget;
        const bool decoration = layout::isDecoration(row);
        QVERIFY2(listed != decoration, row.name.data());
        // The lookup from child to index must agree with the walk above; it gives -1 for a widget
        // that is not listed.
        QCOMPARE(container->indexOfChild(QAccessible::queryAccessibleInterface(widget)) >= 0, !decoration);
        decorations += decoration;
    }
    // Without a single decoration in the table, the loop would pass without having tested that
    // anything is left out.
    QVERIFY(decorations > 0);
}

WIDGET_TEST_MAIN(AccessibilityTest)

#include "accessibility_test.moc"
