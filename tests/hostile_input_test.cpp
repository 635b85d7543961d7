// Odd show names and a results file that cannot be written, through the real card generator.
#include "support/card_generator_on_screen.h"
#include "support/gui.h"
#include "toolkit/controls.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <optional>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

using korvax::windows::Form2;

namespace {

const QByteArray kPrevious = "\"Korvax\",5.1\r\n\"Draymor\",5.2\r\n";

// Books match 1 and match 6 and runs the card.
void bookAndRun(Form2& w) {
    gui::pick(*gui::find<QListWidget>(w, "List1"), 3);
    gui::pick(*gui::find<QListWidget>(w, "List2"), 12);
    gui::pick(*gui::find<QListWidget>(w, "List4"), 32);
    QVERIFY(gui::click(w, "cmdset"));
    QVERIFY(gui::click(w, "cmdset6"));
    QVERIFY(gui::click(w, "cmdRunCard"));
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderEntries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool isResultsFile(const QByteArray& bytes) {
    static const QRegularExpression form(QStringLiteral("^\"Korvax\",5(\\.\\d{1,14})?\r\n\"Draymor\",5(\\.\\d{1,14})?\r\n$"));
    return form.match(QString::fromLatin1(bytes)).hasMatch();
}

void writePrevious(const QString& file) {
    QFile previous(file);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    QCOMPARE(previous.write(kPrevious), kPrevious.size());
    QVERIFY(previous.flush());
}

// A small tmpfs over a folder, so the disk can really be full; unmounted however the test ends.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : folder_(folder.toLocal8Bit()) {
#ifdef Q_OS_LINUX
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=16k") == 0;
#endif
    }
    ~SmallDisk() {
#ifdef Q_OS_LINUX
        if (mounted_) ::umount(folder_.constData());
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

enum class Fault { MissingFolder, FolderIsAFile, TargetIsAFolder, SymbolicLink, StaleTemporary, FullDisk };

}  // namespace

Q_DECLARE_METATYPE(Fault)

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void anyShowNameIsTakenAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");  // what the box keeps of it
        const QString atLimit(korvax::toolkit::kTextBoxLimit, QLatin1Char('W'));
        const QString fire = QStringLiteral("\U0001F525");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one character") << QStringLiteral("K") << QStringLiteral("K");
        QTest::newRow("at the limit") << atLimit << atLimit;
        QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('W')) << atLimit;
        QTest::newRow("cut inside an emoji") << atLimit.left(atLimit.size() - 1) + fire + fire
                                             << atLimit.left(atLimit.size() - 1);
        QTest::newRow("emoji and combining marks") << QStringLiteral("🤼‍♂️ Mania 🔥 Ze\u0301n\u0308ith a\u0300\u0301\u0302\u0303")
                                                   << QStringLiteral("🤼‍♂️ Mania 🔥 Ze\u0301n\u0308ith a\u0300\u0301\u0302\u0303");
        QTest::newRow("right to left") << QStringLiteral("ليلة المصارعة הלילה הגדול")
                                       << QStringLiteral("ليلة المصارعة הלילה הגדול");
        QTest::newRow("tabs and newlines") << QStringLiteral("Night\tOne\nsecond line\r\nthird")
                                           << QStringLiteral("Night\tOne\nsecond line\r\nthird");
        QTest::newRow("control characters") << QStringLiteral("\u0001\u0007\u001b[31mred\u007f\u0000end")
                                            << QStringLiteral("\u0001\u0007\u001b[31mred\u007f\u0000end");
        const QString lone = QString(QChar(0xD800)) + QStringLiteral("lone") + QChar(0xDC00);
        QTest::newRow("lone surrogates") << lone << lone;
    }

    void anyShowNameIsTakenAsItIs() {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        CardGeneratorOnScreen game;
        auto& w = game.window();
        auto* box = gui::find<QLineEdit>(w, "txtshowname");
        QToolTip::hideText();
        gui::replaceText(*box, name);
        QCOMPARE(box->text(), kept);
        // The player is told when a paste was cut, and only then.
        QCOMPARE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("the rest was left out")),
                 kept != name);
        bookAndRun(w);

        const QStringList report = w.printedLines();
        QCOMPARE(report.size(), 21);
        // The card keeps UTF-8, in which a lone surrogate can only stand as U+FFFD.
        QCOMPARE(report[0], QString::fromUtf8(kept.toUtf8()));
        QCOMPARE(report[1], QStringLiteral("Vexen def JRZ."));
        QCOMPARE(report[2], QStringLiteral("by DQ"));
        QCOMPARE(report[18], QStringLiteral("Show ratings;"));
        QVERIFY(report[19].startsWith(QStringLiteral("Korvax  5")));
        QVERIFY(report[20].startsWith(QStringLiteral("Draymor  5")));
        QVERIFY(game.dialogs.boxes.isEmpty());
        QVERIFY(isResultsFile(readAll(game.home.resultsFile())));
    }

    void aResultsFileFaultNeverCostsTheReportOrThePreviousResults_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");  // empty: the file is written
        QTest::newRow("folder missing") << Fault::MissingFolder << "does not exist";
        QTest::newRow("korvax is a file") << Fault::FolderIsAFile << "is a file, not a folder";
        QTest::newRow("shows.txt is a folder") << Fault::TargetIsAFolder << "is a folder, not a file";
        QTest::newRow("shows.txt is a symbolic link") << Fault::SymbolicLink << "";
        QTest::newRow("stale temporary file") << Fault::StaleTemporary << "";
        QTest::newRow("disk full") << Fault::FullDisk << "the disk is full";
    }

    void aResultsFileFaultNeverCostsTheReportOrThePreviousResults() {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        CardGeneratorOnScreen game(fault != Fault::MissingFolder && fault != Fault::FolderIsAFile);
        const QString home = game.home.path();
        const QString folder = home + QStringLiteral("/Tendrel/korvax");
        const QString file = game.home.resultsFile();
        const QString elsewhere = home + QStringLiteral("/elsewhere.txt");
        const QString stale = file + QStringLiteral(".1234.tmp");
        std::optional<SmallDisk> disk;

        switch (fault) {
        case Fault::MissingFolder: break;
        case Fault::FolderIsAFile:
            QVERIFY(QDir(home).mkpath(QStringLiteral("Tendrel")));
            QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
            break;
        case Fault::TargetIsAFolder: QVERIFY(QDir(folder).mkpath(QStringLiteral("shows.txt/inside"))); break;
        case Fault::SymbolicLink: {
            QFile target(elsewhere);
            QVERIFY(target.open(QIODevice::WriteOnly) && target.write("not the game's") > 0);
            target.close();
            QVERIFY(QFile::link(elsewhere, file));
            break;
        }
        case Fault::StaleTemporary: {
            writePrevious(file);
            QFile leftover(stale);
            QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.write("left by a crash") > 0);
            break;
        }
        case Fault::FullDisk: {
            disk.emplace(folder);
            if (!disk->mounted()) QSKIP("a small tmpfs cannot be mounted here (it needs root on Linux); full disk not tried");
            writePrevious(file);
            QFile filler(folder + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            break;
        }
        }
        const QByteArray before = readAll(file);
        const QStringList entriesBefore = folderEntries(folder);

        auto& dialogs = game.dialogs;
        QStringList reportDuringWarning;
        auto& w = game.window();
        dialogs.onBox = [&] { reportDuringWarning = w.printedLines(); };
        bookAndRun(w);

        QCOMPARE(w.printedLines().size(), 21);
        QVERIFY(gui::find(w, "cmdback")->isVisible());
        if (reason.isEmpty()) {
            QVERIFY(dialogs.boxes.isEmpty());
            QVERIFY(isResultsFile(readAll(file)));
        } else {
            QCOMPARE(dialogs.boxes.size(), 1);
            const auto& warning = dialogs.boxes.first();
            QCOMPARE(warning.icon, korvax::toolkit::BoxIcon::Warning);
            QVERIFY2(warning.prompt.contains(QDir::toNativeSeparators(file)) || warning.prompt.contains(file),
                     qPrintable(warning.prompt));
            QVERIFY2(warning.prompt.contains(reason), qPrintable(warning.prompt));
            QCOMPARE(reportDuringWarning.size(), 21);
            QCOMPARE(readAll(file), before);
        }
        // A link stays the player's link, and its target holds the results.
        if (fault == Fault::SymbolicLink) QVERIFY(QFileInfo(file).isSymLink() && isResultsFile(readAll(elsewhere)));
        if (fault == Fault::StaleTemporary) QCOMPARE(readAll(stale), QByteArray("left by a crash"));
        QStringList entriesAfter = folderEntries(folder);
        entriesAfter.removeAll(QStringLiteral("shows.txt"));
        QStringList expectedEntries = entriesBefore;
        expectedEntries.removeAll(QStringLiteral("shows.txt"));
        QCOMPARE(entriesAfter, expectedEntries);  // no temporary file is left behind

        // The game goes on: back to the title screen and the same card runs again.
        QVERIFY(gui::click(w, "cmdback"));
        game.window();
        QVERIFY(gui::click(w, "cmdRunCard"));
        QCOMPARE(w.printedLines().size(), 21);
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
