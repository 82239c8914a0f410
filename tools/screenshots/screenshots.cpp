// Pictures of the program's screens for the README. Each picture comes from
// a fresh window, driven by left mouse clicks on its buttons as a user would
// make them, and shows the whole window, menu bar and client area, as it
// then looks: the button clicked last keeps the focus.
//
// Usage: screenshots FOLDER
// Run on the offscreen platform (QT_QPA_PLATFORM=offscreen). Writes the
// PNG files named in the table below into FOLDER, creating it if needed,
// and nothing anywhere else.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "Unit1.h"
#include "controls/look.h"
#include "navigation/ScreenState.h"

namespace {

using navigation::ElementId;

// One picture: its file name and the buttons clicked, in order, on a fresh
// window before it is taken. The buttons are named as in the layout, and a
// name the layout does not have does not compile.
struct Shot {
    const char* file;
    std::vector<ElementId> clicks;
};

const std::vector<Shot> shots{
    {"home.png", {}},
    {"settlement-besiedlung.png", {"bAnsiedlung", "bBesiedlung"}},
    {"settlement-lebensumstaende.png", {"bAnsiedlung", "bLeben"}},
    {"activities-berufe.png", {"bTatigkeiten", "bBerufe"}},
    {"activities-farmer.png", {"bTatigkeiten", "bFarmer"}},
    {"activities-haendler.png", {"bTatigkeiten", "bHandler"}},
    {"example-biographie-foto.png", {"bBeispiel", "bBiographie", "Button2"}},
    {"distribution-karte-1902.png", {"bVerteilung", "bKarte1"}},
    {"distribution-karte-1911.png", {"bVerteilung", "bKarte2"}},
    // The diagram buttons are captioned after the year labels under them:
    // the first shows the time before settlement, the second 1902.
    {"distribution-diagramm-vorher.png", {"bVerteilung", "bDiagramm2"}},
    {"distribution-diagramm-1902.png", {"bVerteilung", "bDiagramm1"}},
    {"distribution-informationen.png", {"bVerteilung", "Button1"}},
    {"distribution-informationen-breit.png", {"bVerteilung", "Button1", "bAdditional"}},
    {"info.png", {"bImpressum"}},
    {"quellen.png", {"bQuellenangaben"}},
};

// The offscreen platform cannot pass the window's fixed size on to a window
// manager and says so once; that is no fault of the window. Every other
// message goes on as usual.
QtMessageHandler defaultHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    defaultHandler(type, context, message);
}

void complain(const QString& message)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(message));
}

// A plain file name: no folder, nothing hidden, so the picture stays in the
// folder it is written to.
bool isPlainPngName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9][a-z0-9-]*\\.png$"));
    return plain.match(name).hasMatch();
}

// Takes one picture into `folder`; false, after saying why, if a button to
// click cannot take the click or the file cannot be written.
bool take(const Shot& shot, const QDir& folder)
{
    const QString file = QString::fromLatin1(shot.file);
    if (!isPlainPngName(file)) {
        complain(QStringLiteral("%1: not a plain PNG file name").arg(file));
        return false;
    }

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) {
        complain(QStringLiteral("%1: the window did not become active").arg(file));
        return false;
    }

    for (const ElementId button : shot.clicks) {
        const QString name = controls::textOf(button.name());
        QWidget* widget = form.control(button);
        if (!qobject_cast<QAbstractButton*>(widget)) {
            complain(QStringLiteral("%1: %2 is no button").arg(file, name));
            return false;
        }
        if (!widget->isVisible() || !widget->isEnabled()) {
            complain(QStringLiteral("%1: %2 is %3").arg(file, name,
                                                        widget->isVisible() ? QStringLiteral("disabled")
                                                                            : QStringLiteral("not on screen")));
            return false;
        }
        QTest::mouseClick(widget, Qt::LeftButton);
        QApplication::processEvents();
    }
    QApplication::processEvents();

    const QImage picture = form.grab().toImage();
    const QString path = folder.filePath(file);
    // Quality 0 is the PNG writer's strongest compression, still lossless.
    if (!picture.save(path, "PNG", 0)) {
        complain(QStringLiteral("%1: could not be written").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    defaultHandler = qInstallMessageHandler(messageHandler);
    QApplication application(argc, argv);
    controls::applyClassicLook(application);

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2 || arguments.at(1).isEmpty() || arguments.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: screenshots FOLDER\n"
                             "Writes pictures of the program's screens into FOLDER; "
                             "run with QT_QPA_PLATFORM=offscreen.\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        complain(QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(folder.path())));
        return 1;
    }

    bool allTaken = true;
    for (const Shot& shot : shots)
        allTaken = take(shot, folder) && allTaken;
    return allTaken ? 0 : 1;
}
