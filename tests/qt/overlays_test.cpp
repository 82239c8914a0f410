// The Info and Sources overlays and the menu, as the window builds them on
// the offscreen platform: looks, keyboard, the drag that moves nothing, the
// menu's commands through its actions, and the two boxes of Exit.

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

#include "Unit1.h"
#include "captions.h"
#include "content/texts.h"
#include "controls/TPanel.h"
#include "controls/look.h"
#include "element_by_name.h"
#include "form_fixture.h"
#include "palette.h"
#include "shown_form.h"

namespace {

using palette::dark;
using palette::light;
// The overlays' rings and title bar.
const QColor titleBar = palette::activeCaption;

}  // namespace

class OverlaysTest : public FormFixture {
    Q_OBJECT
private slots:
    void overlaysLook_data();
    void overlaysLook();
    void keyboardStaysInTheOverlay_data();
    void keyboardStaysInTheOverlay();
    void draggingMovesNothing();
    void sourcesListScrollsAndStaysUnchanged();
    void addressesWrapAtTheRightEdge();
    void menuActionsRunTheirCommands_data();
    void menuActionsRunTheirCommands();
    void exitAsksFirst_data();
    void exitAsksFirst();
};

void OverlaysTest::overlaysLook_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("title");
    QTest::newRow("Info") << "bImpressum" << "pImpressum" << "Label6";
    QTest::newRow("Quellenangaben") << "bQuellenangaben" << "pQuellen" << "Label5";
}

void OverlaysTest::overlaysLook()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(QString, title);
    click(button);
    QWidget* overlay = widget(panel);
    QVERIFY(overlay->isVisible());
    const QImage pixels = overlay->grab().toImage();
    const int right = overlay->width() - 1;
    const int bottom = overlay->height() - 1;
    // Three raised rings, then the title bar's colour.
    for (int ring = 0; ring < 3; ++ring) {
        QCOMPARE(pixels.pixelColor(ring, 150), light);
        QCOMPARE(pixels.pixelColor(right - ring, 150), dark);
        QCOMPARE(pixels.pixelColor(150, bottom - ring), dark);
    }
    QCOMPARE(pixels.pixelColor(3, 150), titleBar);
    // The etched line under the title: dark, then light.
    QCOMPARE(pixels.pixelColor(200, 32), dark);
    QCOMPARE(pixels.pixelColor(200, 33), light);
    // The warning icon: its white is see-through, its disc is not.
    QCOMPARE(pixels.pixelColor(8, 24), titleBar);
    QCOMPARE(pixels.pixelColor(24, 8), titleBar);
    QVERIFY(pixels.pixelColor(16, 16) != titleBar);
    // The white title on the title bar's colour.
    const QRect label = widget(title)->geometry();
    QCOMPARE(label.height(), 20);
    QCOMPARE(pixels.pixelColor(label.topLeft()), titleBar);
    int whites = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            whites += pixels.pixelColor(x, y) == light;
    QVERIFY(whites > 40);
}

void OverlaysTest::keyboardStaysInTheOverlay_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("Info: only X") << "bImpressum"
                                  << QStringList{"bImpressumschliess", "bImpressumschliess"};
    QTest::newRow("Sources: the list, then X")
        << "bQuellenangaben" << QStringList{"Memo1", "bQuellenschliess", "Memo1"};
}

void OverlaysTest::keyboardStaysInTheOverlay()
{
    QFETCH(QString, button);
    QFETCH(QStringList, tabs);
    click(button);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QStringList visited;
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, tabs);
}

void OverlaysTest::draggingMovesNothing()
{
    click("bImpressum");
    auto* info = qobject_cast<controls::TPanel*>(widget("pImpressum"));
    const QRect before = info->geometry();
    // On the blue background between the columns and the tool credit line.
    const QPoint background(200, 260);
    QCOMPARE(info->childAt(background), nullptr);
    QTest::mousePress(info, Qt::LeftButton, {}, background);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(info, background + QPoint(60, 40));
    QTest::mouseRelease(info, Qt::LeftButton, {}, background + QPoint(60, 40));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(info->geometry(), before);
    QVERIFY(info->isVisible());
}

void OverlaysTest::sourcesListScrollsAndStaysUnchanged()
{
    click("bQuellenangaben");
    auto* list = qobject_cast<QTextEdit*>(widget("Memo1"));
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->document()->blockCount(), 17);
    // Long addresses wrap, so the list is longer than the box and scrolls.
    QVERIFY(list->verticalScrollBar()->isVisible());
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const QString text = list->toPlainText();
    list->setFocus();
    QTest::keyClicks(list, "abc");
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(list->toPlainText(), text);
    QCOMPARE(list->palette().color(QPalette::Text), palette::blue);
}

void OverlaysTest::addressesWrapAtTheRightEdge()
{
    // An address has no space to break at: each of its lines but the last
    // runs on until the next character would no longer fit, whatever
    // hyphens and slashes it passes.
    click("bQuellenangaben");
    auto* list = qobject_cast<QTextEdit*>(widget("Memo1"));
    QVERIFY(list && list->isVisible());
    int wrapped = 0;
    for (QTextBlock block = list->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        QVERIFY(layout);
        for (int l = 0; l + 1 < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            const QString shown = block.text().mid(line.textStart(), line.textLength());
            const QString next = block.text().mid(line.textStart() + line.textLength(), 1);
            const qreal withNext = QFontMetricsF(list->font()).horizontalAdvance(shown + next);
            QVERIFY2(withNext > line.width(),
                     qPrintable(QString("\"%1\" breaks at %2 of %3 px").arg(shown).arg(line.naturalTextWidth()).arg(line.width())));
            ++wrapped;
        }
    }
    // Most addresses are longer than a line.
    QVERIFY(wrapped >= 4);
}

void OverlaysTest::menuActionsRunTheirCommands_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("-> Beispiel from the Farmer panel")
        << QStringList{"bTatigkeiten", "bFarmer"} << "Beispiel1" << QStringList{"gbBeispiel"}
        << QStringList{"gbTatigkeiten", "pFarmer", "pBiographie"};
    QTest::newRow("-> Ansiedlung") << QStringList{} << "Ansiedlung1" << QStringList{"gbBesiedelung"}
                                   << QStringList{"pBesiedlung", "pLeben"};
    QTest::newRow("-> Tätigkeiten") << QStringList{"bImpressum"} << "tigkeiten1" << QStringList{"gbTatigkeiten"}
                                    << QStringList{"pImpressum"};
    QTest::newRow("-> Verteilung") << QStringList{"bBeispiel"} << "Verteilung1" << QStringList{"gbVerteilung"}
                                   << QStringList{"gbBeispiel"};
    QTest::newRow("Quellenangaben from Info") << QStringList{"bImpressum"} << "Quellenangaben1"
                                              << QStringList{"pQuellen"} << QStringList{"pImpressum"};
    QTest::newRow("Über... from a topic screen") << QStringList{"bVerteilung", "bKarte1"} << "ber1"
                                                 << QStringList{"pImpressum", "pHauptformular"}
                                                 << QStringList{"gbVerteilung", "iKarte1"};
    QTest::newRow("Restart") << QStringList{"bAnsiedlung", "bLeben"} << "Restart1" << QStringList{"pHauptformular"}
                             << QStringList{"gbBesiedelung", "pLeben"};
}

void OverlaysTest::menuActionsRunTheirCommands()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, item);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    for (const QString& name : clicks)
        click(name);
    QAction* action = menuAction(item);
    QVERIFY2(action, qPrintable(item));
    QVERIFY(action->shortcut().isEmpty());
    action->trigger();
    for (const QString& name : shown)
        QVERIFY2(widget(name)->isVisible(), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(!widget(name)->isVisible(), qPrintable(name));
}

void OverlaysTest::exitAsksFirst_data()
{
    QTest::addColumn<QString>("answer");  // how the question is answered
    QTest::addColumn<bool>("ends");
    QTest::newRow("&No") << "no" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("&Yes, then OK") << "yes" << true;
}

void OverlaysTest::exitAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    click("bBeispiel");
    const navigation::ScreenState before = form_->state();

    // Answers the boxes as they come up, noting what they showed.
    QStringList seen;
    std::function<void()> answerBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, answerBox);
            return;
        }
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        seen << QString("%1|%2|%3|%4|default %5")
                    .arg(box->windowTitle(), box->text(), buttons.join(','))
                    .arg(box->icon())
                    .arg(box->defaultButton() ? box->defaultButton()->text() : QString());
        if (box->windowTitle() == captions::confirm)
            seen.last() += "|escape " + (box->escapeButton() ? box->escapeButton()->text() : QString());
        // The box is answered whatever it showed, and what it showed is
        // compared once the program goes on: a check failing here would
        // leave the box waiting for ever.
        if (box->windowTitle() == captions::information) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (answer == "escape") {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            QTest::keyClick(box, answer == "yes" ? Qt::Key_Return : Qt::Key_N);
            if (answer == "yes")
                QTimer::singleShot(20, answerBox);
        }
    };
    QTimer::singleShot(20, answerBox);
    // The offscreen platform notes for each fixed-size box that it cannot
    // pass the size on to a window manager.
    for (int box = 0; box < (ends ? 2 : 1); ++box)
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    menuAction("Exit1")->trigger();
    // The command returns before its question comes up: whoever chose it,
    // a screen reader say, is not kept waiting while the box is open.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(seen.isEmpty());

    QTRY_COMPARE(seen.size(), ends ? 2 : 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The question's box with the core's title, text and captions: "Yes"
    // then "No", Enter answering Yes and Escape No.
    using layout::BoxAnswer;
    using layout::confirmExit;
    const QString yes = captions::text(captions::buttonOf(confirmExit, BoxAnswer::Yes));
    const QString no = captions::text(captions::buttonOf(confirmExit, BoxAnswer::No));
    QCOMPARE(seen[0], QString("%1|%2|%3,%4|%5|default %3|escape %4")
                          .arg(captions::confirm, captions::text(confirmExit.text), yes, no)
                          .arg(int(QMessageBox::Question)));
    if (ends) {
        // One line naming the four makers and the years the program was
        // made in, from the first to the last.
        const QStringList information = seen[1].split('|');
        QCOMPARE(information.size(), 5);
        QCOMPARE(information[0], captions::information);
        const QString notice = information[1];
        QVERIFY2(!notice.contains('\n'), qPrintable(notice));
        for (const std::string_view maker :
             {content::contributorA, content::contributorB, content::contributorC, content::contributorD})
            QVERIFY2(notice.contains(controls::textOf(maker)), qPrintable(notice));
        const QRegularExpressionMatch years = QRegularExpression("(\\d{4})\\s*[–-]\\s*(\\d{4})").match(notice);
        QVERIFY2(years.hasMatch() && years.captured(1).toInt() < years.captured(2).toInt(), qPrintable(notice));
        const QString ok = captions::text(captions::buttonOf(layout::makersInformation, layout::BoxAnswer::Ok));
        QCOMPARE(information.mid(2).join('|'), QString("%1|%2|default %1").arg(ok).arg(int(QMessageBox::Information)));
        QTRY_VERIFY(!form_->isVisible());
    } else {
        QVERIFY(form_->isVisible());
        QVERIFY(form_->state() == before);
    }
}

WIDGET_TEST_MAIN(OverlaysTest)

#include "overlays_test.moc"
