// Plays the real windows with a seeded random sequence of player actions and compares
// them after every action with a small model of the game written plainly from its rules.
// A failure prints the seed and the shortest action list found that still fails.
//
// A longer run: KORVAX_RANDOM_ACTIONS=100000 KORVAX_RANDOM_SEED=7 tests/random_play_test
#include "support/dialog_script.h"
#include "support/gui.h"
#include "support/temp_home.h"
#include "content/federation.h"
#include "toolkit/controls.h"
#include "windows/title.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <memory>
#include <optional>
#include <random>

using namespace korvax::windows;

namespace {

enum class Kind {
    RunNewCard, Business, Pick, SetMatch, EditName, RunCard, Back, CloseGenerator,
    CallMeeting, StartMeeting, EndMeeting, CloseMeeting, CloseBusiness,
    OpenStorylines, StartStory, EndStory, CloseStorylines, Count
};

struct Action {
    Kind kind;
    int a = 0;  // a list (0..2), a match number, a storyline row
    int b = 0;  // a row, or -1 for "unpick"
    int c = 0;
    QString text;

    QString describe() const {
        static const char* names[] = {"RunNewCard", "Business", "Pick", "SetMatch", "EditName", "RunCard", "Back",
                                      "CloseGenerator", "CallMeeting", "StartMeeting", "EndMeeting", "CloseMeeting",
                                      "CloseBusiness", "OpenStorylines", "StartStory", "EndStory", "CloseStorylines"};
        QString out = QString::fromLatin1(names[static_cast<int>(kind)]);
        if (kind == Kind::Pick || kind == Kind::StartStory) out += QStringLiteral("(%1, %2, %3)").arg(a).arg(b).arg(c);
        if (kind == Kind::SetMatch || kind == Kind::EndStory) out += QStringLiteral("(%1)").arg(a);
        if (kind == Kind::EditName) out += QStringLiteral("(%1 chars)").arg(text.size());
        return out;
    }
};

const QStringList& namePool() {
    static const QStringList pool{
        QString(), QStringLiteral("K"), QStringLiteral("Korvax Rampage"), QStringLiteral("🔥 Mania 🤼‍♂️"),
        QStringLiteral("Ze\u0301n\u0308ith"), QStringLiteral("ليلة المصارعة"), QStringLiteral("Tab\there\nnew line\r"),
        QStringLiteral("\u0001\u0007\u001b[31m"), QString(QChar(0xD800)) + QStringLiteral("lone") + QChar(0xDC00),
        QString(10000, QLatin1Char('W')),
    };
    return pool;
}

std::vector<Action> randomActions(std::uint32_t seed, int count) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };
    std::vector<Action> actions;
    for (int i = 0; i < count; ++i) {
        Action act{static_cast<Kind>(pick(static_cast<int>(Kind::Count))), 0, 0, 0, {}};
        // Booking actions come more often, as they do in play.
        if (pick(3) == 0) act.kind = pick(2) == 0 ? Kind::Pick : Kind::SetMatch;
        switch (act.kind) {
        case Kind::Pick:
            act.a = pick(3);
            act.b = pick(8) == 0 ? -1 : pick(act.a == 2 ? 33 : 15);
            break;
        case Kind::SetMatch: act.a = 1 + pick(6); break;
        case Kind::EditName: act.text = namePool()[pick(static_cast<int>(namePool().size()))]; break;
        case Kind::StartStory: act.a = pick(16) - 1; act.b = pick(16) - 1; act.c = pick(4) - 1; break;
        case Kind::EndStory: act.a = pick(4) - 1; break;
        default: break;
        }
        actions.push_back(act);
    }
    return actions;
}

// What the game must show, derived from its rules alone.
struct Model {
    enum class View { Booking, Ready, Report };
    struct Slot { QString winner, loser, finish; };

    bool generatorShown = false, businessShown = false, meetingShown = false, storiesShown = false;
    bool generatorMade = false, businessMade = false, meetingMade = false, storiesMade = false;
    View view = View::Booking;
    std::array<int, 3> picked{-1, -1, -1};
    QString showName;
    std::array<Slot, 6> booked{};
    QStringList preview;
    QStringList report;
    int meetingLines = 0;
    std::array<int, 3> storyPicks{-1, -1, -1};
    QList<std::pair<QString, QString>> storyPairs;
    QStringList stories;
    korvax::card::RatingSource ratings;
};

QString roster(int row) { return korvax::toolkit::qtText(korvax::content::Roster[static_cast<std::size_t>(row)]); }
QString finishChoice(int row) {
    return korvax::toolkit::qtText(korvax::content::FinishChoices[static_cast<std::size_t>(row)]);
}
QString asCardText(const QString& text) { return QString::fromUtf8(text.toUtf8()); }
QString number(double value) { return QString::number(value, 'g', 15); }

// One game: the real windows beside the model.
class Session {
public:
    Session() {
        dialogs.answers.enqueue(QString());
        title = startUp(source);
    }

    // Carries out one action in the game and the model; returns what differs, if anything.
    QString step(const Action& act) {
        if (apply(act)) ++performed;
        return compare();
    }

    int performed = 0;  // actions the player could carry out at that moment

private:
    Form2* generator() const { return title->cardGenerator().get(); }
    frmbusiness* business() const { return title->business().get(); }
    frmMeeting* meeting() const { return business() != nullptr ? business()->meeting().get() : nullptr; }
    frmStoryline* stories() const { return business() != nullptr ? business()->storylines().get() : nullptr; }
    bool booking() const { return m.generatorShown && m.view != Model::View::Report; }

    void click(QWidget* window, const char* name) {
        if (!gui::click(*window, name)) mismatch += QStringLiteral("could not click %1; ").arg(QLatin1String(name));
    }

    static void pickRow(QListWidget& list, int row) {
        if (row >= 0) return gui::pick(list, row);
        const auto selected = list.selectedItems();
        if (selected.isEmpty()) return;
        // A control-click on the picked row unpicks it.
        list.scrollToItem(selected.first());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list.visualItemRect(selected.first()).center());
    }

    // False when the action is not open to the player at that moment.
    bool apply(const Action& act) {
        switch (act.kind) {
        case Kind::RunNewCard:
            click(title.get(), "cmdRun");
            m.generatorShown = m.generatorMade = true;
            break;
        case Kind::Business:
            click(title.get(), "cmdBusiness");
            m.businessShown = m.businessMade = true;
            break;
        case Kind::Pick:
            if (!booking()) return false;
            pickRow(*gui::find<QListWidget>(*generator(), act.a == 0 ? "List1" : act.a == 1 ? "List2" : "List4"), act.b);
            if (act.b >= 0 || m.picked[static_cast<std::size_t>(act.a)] >= 0) m.picked[static_cast<std::size_t>(act.a)] = act.b;
            break;
        case Kind::SetMatch: {
            if (!booking()) return false;
            click(generator(), korvax::windows::Form2::setMatchButton(act.a));
            auto& slot = m.booked[static_cast<std::size_t>(act.a - 1)];
            slot.winner = m.picked[0] >= 0 ? roster(m.picked[0]) : QString();
            slot.loser = m.picked[1] >= 0 ? roster(m.picked[1]) : QString();
            slot.finish = m.picked[2] >= 0 ? finishChoice(m.picked[2]) : QString();
            m.preview << slot.winner << QStringLiteral("Vs") << slot.loser;
            if (act.a == 6 && m.view == Model::View::Booking) m.view = Model::View::Ready;
            break;
        }
        case Kind::EditName: {
            if (!booking()) return false;
            auto* box = gui::find<QLineEdit>(*generator(), "txtshowname");
            const QString before = box->text();
            gui::replaceText(*box, act.text);
            // The box keeps what fits; the card takes the box's text whenever it changes, and only then.
            const QString kept = act.text.left(korvax::toolkit::kTextBoxLimit);
            if (kept != before) m.showName = kept;
            if (box->text() != kept) mismatch += QStringLiteral("the show-name box holds %1 characters, not %2; ")
                                                     .arg(box->text().size()).arg(kept.size());
            break;
        }
        case Kind::RunCard: {
            if (!m.generatorShown || m.view != Model::View::Ready) return false;
            click(generator(), "cmdRunCard");
            m.view = Model::View::Report;
            const double own = 5.0 + static_cast<double>(m.ratings.next());
            const double rival = 5.0 + static_cast<double>(m.ratings.next());
            m.report = QStringList{asCardText(m.showName)};
            for (std::size_t i = 0; i < m.booked.size(); ++i) {
                const auto& s = m.booked[i];
                m.report << s.winner + QStringLiteral(" def ") + s.loser + QStringLiteral(".");
                m.report << (s.finish.startsWith(QStringLiteral("by ")) ? s.finish : QStringLiteral("by ") + s.finish);
                if (i < 5) m.report << QString();
            }
            m.report << QStringLiteral("Show ratings;") << QStringLiteral("Korvax  ") + number(own) + QStringLiteral(" ")
                     << QStringLiteral("Draymor  ") + number(rival) + QStringLiteral(" ");
            expectedFile = QStringLiteral("\"Korvax\",%1\r\n\"Draymor\",%2\r\n").arg(number(own), number(rival)).toLatin1();
            break;
        }
        case Kind::Back:
            if (!m.generatorShown || m.view != Model::View::Report) return false;
            click(generator(), "cmdback");
            m.generatorShown = false;
            m.view = Model::View::Ready;
            m.preview.clear();
            m.report.clear();
            break;
        case Kind::CloseGenerator:
            if (generator() != nullptr) generator()->close();
            m.generatorShown = false;
            break;
        case Kind::CallMeeting:
            if (!m.businessShown) return false;
            click(business(), "cmdMeeting");
            m.meetingShown = m.meetingMade = true;
            break;
        case Kind::StartMeeting:
            if (!m.meetingShown) return false;
            click(meeting(), "cmdstart");
            m.meetingLines = 8;
            break;
        case Kind::EndMeeting:
            if (!m.meetingShown) return false;
            click(meeting(), "cmdEndMeeting");
            m.meetingShown = false;
            break;
        case Kind::CloseMeeting:
            if (meeting() != nullptr) meeting()->close();
            m.meetingShown = false;
            break;
        case Kind::CloseBusiness:
            if (business() != nullptr) business()->close();
            m.businessShown = false;
            break;
        case Kind::OpenStorylines:
            if (!m.businessShown) return false;
            click(business(), "cmdStoryline");
            m.storiesShown = m.storiesMade = true;
            break;
        case Kind::StartStory: {
            if (!m.storiesShown) return false;
            const std::array<int, 3> rows{act.a, act.b, act.c};
            const char* lists[] = {"lstWrestler", "lstOpponent", "lstKind"};
            for (std::size_t i = 0; i < 3; ++i) {
                pickRow(*gui::find<QListWidget>(*stories(), lists[i]), rows[i]);
                if (rows[i] >= 0 || m.storyPicks[i] >= 0) m.storyPicks[i] = rows[i];
            }
            click(stories(), "cmdStartStory");
            const auto [w, o, k] = m.storyPicks;
            if (w < 0 || o < 0 || k < 0 || w == o) return true;
            const QString first = roster(w), second = roster(o);
            for (const auto& [x, y] : m.storyPairs)
                if ((x == first && y == second) || (x == second && y == first)) return true;
            m.storyPairs.append({first, second});
            const QString kind = QString::fromLatin1(StorylineKinds[k]);
            m.stories << kind + QStringLiteral(": ") + first + (k == 1 ? QStringLiteral(" and ") : QStringLiteral(" vs ")) + second;
            break;
        }
        case Kind::EndStory: {
            if (!m.storiesShown) return false;
            auto& list = *gui::find<QListWidget>(*stories(), "lstStories");
            const int row = act.a < list.count() ? act.a : -1;
            if (row >= 0) gui::pick(list, row);
            else list.clearSelection();
            click(stories(), "cmdEndStory");
            if (row >= 0) {
                m.stories.removeAt(row);
                m.storyPairs.removeAt(row);
            }
            break;
        }
        case Kind::CloseStorylines:
            if (stories() != nullptr) stories()->close();
            m.storiesShown = false;
            break;
        case Kind::Count: break;
        }
        return true;
    }

    QString compare() {
        QString diff = std::exchange(mismatch, QString());
        auto expect = [&](bool ok, const QString& what) {
            if (!ok) diff += what + QStringLiteral("; ");
        };
        expect(title->isVisible(), QStringLiteral("title window hidden"));
        expect((generator() != nullptr) == m.generatorMade, QStringLiteral("card generator made or not"));
        expect((business() != nullptr) == m.businessMade, QStringLiteral("business window made or not"));
        expect((meeting() != nullptr) == m.meetingMade, QStringLiteral("meeting window made or not"));
        expect((stories() != nullptr) == m.storiesMade, QStringLiteral("storyline window made or not"));
        if (business() != nullptr) expect(business()->isVisible() == m.businessShown, QStringLiteral("business shown"));
        if (meeting() != nullptr) {
            expect(meeting()->isVisible() == m.meetingShown, QStringLiteral("meeting shown"));
            expect(meeting()->printedLines().size() == m.meetingLines, QStringLiteral("meeting lines"));
        }
        if (stories() != nullptr) {
            expect(stories()->isVisible() == m.storiesShown, QStringLiteral("storylines shown"));
            expect(gui::items(*gui::find<QListWidget>(*stories(), "lstStories")) == m.stories, QStringLiteral("storylines"));
        }
        if (generator() == nullptr) return diff;

        auto& g = *generator();
        expect(g.isVisible() == m.generatorShown, QStringLiteral("card generator shown"));
        QStringList visible;
        if (m.view == Model::View::Report) {
            visible = {"cmdback"};
        } else {
            visible = {"List1", "List2", "List3", "List4", "cmdset", "cmdset2", "cmdset3", "cmdset4",
                       "cmdset5", "cmdset6", "lblshowname", "txtshowname"};
            if (m.view == Model::View::Ready) visible << QStringLiteral("cmdRunCard");
            visible.sort();
        }
        expect(gui::visibleControls(g) == visible, QStringLiteral("visible controls: ") + gui::visibleControls(g).join(','));
        expect(gui::items(*gui::find<QListWidget>(g, "List3")) == m.preview, QStringLiteral("List3 items"));
        expect(g.printedLines() == m.report, QStringLiteral("report lines"));
        expect(QString::fromStdString(g.matchCard().showName()) == asCardText(m.showName), QStringLiteral("show name"));
        for (int n = 1; n <= 6; ++n) {
            const auto& slot = g.matchCard().slot(n);
            const auto& want = m.booked[static_cast<std::size_t>(n - 1)];
            expect(QString::fromStdString(slot.winner) == want.winner && QString::fromStdString(slot.loser) == want.loser &&
                       QString::fromStdString(slot.finish) == want.finish,
                   QStringLiteral("slot %1").arg(n));
        }
        if (const auto& r = g.matchCard().ratings()) {
            expect(r->own >= 5.0 && r->own < 6.0 && r->rival >= 5.0 && r->rival < 6.0, QStringLiteral("ratings range"));
            QFile file(home.resultsFile());
            expect(file.open(QIODevice::ReadOnly) && file.readAll() == expectedFile, QStringLiteral("results file"));
        }
        expect(dialogs.boxes.size() == 2, QStringLiteral("an unexpected box"));
        return diff;
    }

    TempHome home;
    DialogScript dialogs;
    korvax::card::RatingSource source;
    std::unique_ptr<Form1> title;
    Model m;
    QString mismatch;
    QByteArray expectedFile;
};

// The index of the first action after which the game and the model differ, or -1.
int firstFailure(const std::vector<Action>& actions, QString* why = nullptr, int* performed = nullptr) {
    Session session;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const QString diff = session.step(actions[i]);
        if (!diff.isEmpty()) {
            if (why != nullptr) *why = diff;
            return static_cast<int>(i);
        }
    }
    if (performed != nullptr) *performed = session.performed;
    return -1;
}

// Drops actions, in ever smaller chunks, as long as the run still fails.
std::vector<Action> shrink(std::vector<Action> actions) {
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size();) {
            auto candidate = actions;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                            candidate.begin() + static_cast<std::ptrdiff_t>(std::min(actions.size(), start + chunk)));
            const int failed = firstFailure(candidate);
            if (failed >= 0) actions.assign(candidate.begin(), candidate.begin() + failed + 1);
            else start += chunk;
        }
        if (chunk == 1) break;
    }
    return actions;
}

int fromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void windowsFollowTheRules_data() {
        QTest::addColumn<std::uint32_t>("seed");
        const int seed = fromEnvironment("KORVAX_RANDOM_SEED", -1);
        if (seed >= 0) {
            QTest::newRow("chosen seed") << static_cast<std::uint32_t>(seed);
            return;
        }
        for (std::uint32_t s : {1u, 2u, 3u}) QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s;
    }

    void windowsFollowTheRules() {
        QFETCH(std::uint32_t, seed);
        const int count = fromEnvironment("KORVAX_RANDOM_ACTIONS", 3000);
        const auto actions = randomActions(seed, count);
        QString why;
        int performed = 0;
        const int failed = firstFailure(actions, &why, &performed);
        if (failed < 0) {
            qInfo("seed %u: %d actions, %d of them open to the player; the game matched its rules after each",
                  seed, count, performed);
            QVERIFY(performed > count / 3);
            return;
        }
        const auto shortest = shrink({actions.begin(), actions.begin() + failed + 1});
        QString steps;
        for (const auto& act : shortest) steps += QStringLiteral("\n  ") + act.describe();
        QFAIL(qPrintable(QStringLiteral("seed %1 fails at action %2 (%3). Shortest failing actions:%4")
                             .arg(seed).arg(failed + 1).arg(why, steps)));
    }
};

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
