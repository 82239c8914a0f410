// The texts of the content memos, written line by line by the house rules:
// a bullet begins with "- "; a longer one is broken by hand into lines of at
// most 45 characters besides indentation, the broken line keeping its
// trailing space and the next one starting at the left margin (or under the
// text of an indented sub-bullet); sub-bullets are indented with spaces; one
// empty line separates bullets. Checked for every memo, so a slip in a later
// edit shows at once.

#include <QRegularExpression>
#include <QTest>

#include "element_by_name.h"

namespace {

QStringList linesOf(const QString& memo)
{
    const navigation::ElementId element = elementNamed(memo);
    const std::string_view lines = element.layout().lines;
    return QString::fromUtf8(lines.data(), qsizetype(lines.size())).split('\n');
}

qsizetype indentation(const QString& line)
{
    qsizetype spaces = 0;
    while (spaces < line.size() && line[spaces] == ' ')
        ++spaces;
    return spaces;
}

// A bullet, or a labelled bullet ("Ziele: - ..."), after the indentation.
bool startsBullet(const QString& line)
{
    static const QRegularExpression bullet(QStringLiteral("^ *(\\S+: )?- \\S"));
    return bullet.match(line).hasMatch();
}

// Why the text breaks the rules, or an empty string.
QString ruleBroken(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString where = QString("line %1 \"%2\": ").arg(i + 1).arg(line);
        const QString previous = i > 0 ? lines[i - 1] : QString();
        if (line.isEmpty()) {
            if (i == 0 || i + 1 == lines.size() || previous.isEmpty())
                return where + "an empty line only ever separates two bullets";
            if (previous.endsWith(' '))
                return where + "a broken line must go on in the next line";
            continue;
        }
        if (line.size() - indentation(line) > 45)
            return where + "longer than 45 characters besides indentation";
        if (line.trimmed().isEmpty())
            return where + "a line of spaces only";
        if (startsBullet(line)) {
            if (previous.endsWith(' '))
                return where + "a broken line must go on, not start a bullet";
            if (indentation(line) == 0 && i > 0 && !previous.isEmpty())
                return where + "a bullet follows an empty line";
            continue;
        }
        // A continuation of a hand-broken line.
        if (i == 0 || !previous.endsWith(' '))
            return where + "neither a bullet nor the continuation of a broken line";
        const qsizetype previousText = indentation(previous) + (startsBullet(previous) ? 2 : 0);
        if (indentation(line) != 0 && indentation(line) != previousText)
            return where + "a continuation starts at the left margin or under the text above";
    }
    return {};
}

}  // namespace

class ContentTest : public QObject {
    Q_OBJECT
private slots:
    void memosFollowTheHouseRules_data();
    void memosFollowTheHouseRules();
    void theRulesCatchSlips_data();
    void theRulesCatchSlips();
    void sourcesAreEightAddressesUnderExampleDomains();
};

void ContentTest::memosFollowTheHouseRules_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("Memo7: building of the colony") << "Memo7" << 10;
    QTest::newRow("Memo5: living conditions") << "Memo5" << 7;
    QTest::newRow("Memo3: occupations") << "Memo3" << 12;
    QTest::newRow("Memo2: farmers") << "Memo2" << 7;
    QTest::newRow("Memo8: traders") << "Memo8" << 6;
    QTest::newRow("Memo4: biography") << "Memo4" << 16;
    QTest::newRow("Memo6: information") << "Memo6" << 10;
}

void ContentTest::memosFollowTheHouseRules()
{
    QFETCH(QString, memo);
    QFETCH(int, lineCount);
    const QStringList lines = linesOf(memo);
    QCOMPARE(lines.size(), lineCount);
    const QString broken = ruleBroken(lines);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void ContentTest::theRulesCatchSlips_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("broken line lost its trailing space") << QStringList{"- Einfuhr- und Ausfuhrhandel", "der Seewege"};
    QTest::newRow("two empty lines") << QStringList{"- eins", "", "", "- zwei"};
    QTest::newRow("bullet without separating line") << QStringList{"- eins", "- zwei"};
    QTest::newRow("line too long")
        << QStringList{"- eine Zeile, die viel zu lang ist, um so zu bleiben"};
    QTest::newRow("bullet without space") << QStringList{"-eins"};
    QTest::newRow("continuation indented oddly") << QStringList{"- eins ist lang ", "   und geht weiter"};
    QTest::newRow("trailing empty line") << QStringList{"- eins", ""};
}

void ContentTest::theRulesCatchSlips()
{
    QFETCH(QStringList, lines);
    QVERIFY(!ruleBroken(lines).isEmpty());
}

void ContentTest::sourcesAreEightAddressesUnderExampleDomains()
{
    // Two empty lines, then eight addresses with one empty line between two
    // of them and none after the last; every host under a reserved example
    // domain, so no address leads anywhere real.
    const QStringList lines = linesOf("Memo1");
    QCOMPARE(lines.size(), 17);
    QVERIFY(lines[0].isEmpty() && lines[1].isEmpty());
    static const QRegularExpression exampleHost(
        QStringLiteral("^https?://([a-z0-9-]+\\.)*(example|example\\.(org|com|net))(/\\S*)?$"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if ((i - 2) % 2 == 1) {
            QVERIFY2(lines[i].isEmpty(), qPrintable(lines[i]));
            continue;
        }
        QVERIFY2(exampleHost.match(lines[i]).hasMatch(), qPrintable(lines[i]));
    }
}

QTEST_APPLESS_MAIN(ContentTest)

#include "content_test.moc"
