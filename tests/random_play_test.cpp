// Plays the real windows with a seeded random sequence of player actions and compares
// them after every action with a small model of the game written plainly from its rules.
// A failure prints the seed and the shortest action list found that still fails.
//
// A longer run: KORVAX_RANDOM_ACTIONS=100000 KORVAX_RANDOM_SEED=7 tests/random_play_test
#include "content/federation.h"
#include "support/dialog_script.h"
#include "temp_folder.h"
#include "toolkit/testing/driver.h"
#include "windows/title.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <memory>
#include <random>
#include <sstream>

namespace drive = korvax::toolkit::testing;
using namespace korvax::windows;
using korvax::toolkit::Window;
using Lines = std::vector<std::string>;

namespace {

// The player's actions. Count is last and only gives the number of kinds; pick(Count) draws 0 to
// Count-1, so Count is never drawn as an action. describe's names must keep this order.
enum class Kind {
    RunNewCard,
    Business,
    Pick,
    SetMatch,
    EditName,
    ShowRun,
    Back,
    CloseGenerator,
    CallMeeting,
    StartMeeting,
    EndMeeting,
    CloseMeeting,
    CloseBusiness,
    OpenStorylines,
    StartStory,
    EndStory,
    CloseStorylines,
    Count
};

struct Action {
    Kind kind;
    int a = 0;  // a list (0..2), a match number, a storyline row
    int b = 0;  // a row, or -1 for "unpick"
    // Used only by StartStory, as its third list row.
    int c = 0;
    std::string text;

    // Only kinds that carry arguments print them. EditName prints a byte count instead of the
    // text, since a name may hold control characters or 10000 bytes.
    std::string describe() const {
        static const char* names[] = {
            "RunNewCard",    "Business",       "Pick",        "SetMatch",     "EditName",       "ShowRun",
            "Back",          "CloseGenerator", "CallMeeting", "StartMeeting", "EndMeeting",     "CloseMeeting",
            "CloseBusiness", "OpenStorylines", "StartStory",  "EndStory",     "CloseStorylines"};
        std::string out = names[static_cast<int>(kind)];
        if (kind == Kind::Pick || kind == Kind::StartStory)
            out += "(" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ")";
        if (kind == Kind::SetMatch || kind == Kind::EndStory) out += "(" + std::to_string(a) + ")";
        if (kind == Kind::EditName) out += "(" + std::to_string(text.size()) + " bytes)";
        return out;
    }
};

// Built once, on the first call. It holds an empty name, one letter, emoji, combining marks,
// right-to-left script, tabs and line breaks, control bytes, and 10000 'W's, which is past the
// show-name limit.
const Lines& namePool() {
    static const Lines pool{
        "",
        "K",
        "Korvax Rampage",
        "🔥 Mania 🤼‍♂️",
        "Ze\u0301n\u0308ith",
        "ليلة المصارعة",
        "Tab\there\nnew line\r",
        "\x01\x07\x1b[31m",
        std::string(10000, 'W'),
    };
    return pool;
}

// mt19937 is deterministic, so the same seed always gives the same list. That is what lets a
// printed seed reproduce a failure.
std::vector<Action> randomActions(std::uint32_t seed, int count) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };
    std::vector<Action> actions;
    for (int i = 0; i < count; ++i) {
        // First draws one of the 17 kinds uniformly; the line below may then turn it into a
        // booking action.
        Action act{static_cast<Kind>(pick(static_cast<int>(Kind::Count))), 0, 0, 0, {}};
        // Booking actions come more often, as they do in play.
        if (pick(3) == 0) act.kind = pick(2) == 0 ? Kind::Pick : Kind::SetMatch;
        switch (act.kind) {
        case Kind::Pick:
            act.a = pick(3);
            // One draw in eight unpicks (-1). Otherwise a row is drawn: 0 to 14 for the two
            // wrestler lists, or 0 to 32 for the finish list (a == 2).
            act.b = pick(8) == 0 ? -1 : pick(act.a == 2 ? 33 : 15);
            break;
        // Match numbers run from 1 to 6.
        case Kind::SetMatch: act.a = 1 + pick(6); break;
        case Kind::EditName:
            act.text = namePool()[static_cast<std::size_t>(pick(static_cast<int>(namePool().size())))];
            break;
        case Kind::StartStory:
            // pick(16) - 1 gives -1 to 14, so -1 unpicks. The kind row for c gives -1 to 2.
            act.a = pick(16) - 1;
            act.b = pick(16) - 1;
            act.c = pick(4) - 1;
            break;
        // The row may be -1, or past the end of the list; apply sends both as -1.
        case Kind::EndStory: act.a = pick(4) - 1; break;
        default: break;
        }
        actions.push_back(act);
    }
    return actions;
}

// What the game must show, derived from its rules alone.
struct Model {
    // Booking until match 6 is set; Ready, which still allows booking and also lets the card run;
    // Report after the card has run.
    enum class View { Booking, Ready, Report };
    struct Slot {
        std::string winner, loser, finish;
    };

    // The Shown flags follow visibility. The Made flags record that a window was ever created; the
    // model never clears them, so the game's windows must outlive being closed.
    bool generatorShown = false, businessShown = false, meetingShown = false, storiesShown = false;
    bool generatorMade = false, businessMade = false, meetingMade = false, storiesMade = false;
    View view = View::Booking;
    // The rows picked in List1, List2 and List4; -1 means nothing is picked.
    std::array<int, 3> picked{-1, -1, -1};
    std::string showName;
    std::array<Slot, 6> booked{};
    // Mirrors List3. Each SetMatch appends three lines, even when it sets a slot again.
    Lines preview;
    Lines report;
    // Zero until the meeting starts, then eight; starting again does not add more lines.
    std::size_t meetingLines = 0;
    std::array<int, 3> storyPicks{-1, -1, -1};
    struct Story {
        std::string line, first, second;
    };
    std::vector<Story> stories;  // in the order started; line: "Feud: Vexen vs JRZ"
    struct CardRun {
        std::string showName;
        std::array<Slot, 6> matches;
    };
    std::vector<CardRun> cardsRun;
    // A second RatingSource, drawn twice for each card run. expectedFile can match the game's
    // results file only if this source and the session's give the same sequence.
    korvax::card::RatingSource ratings;

    // The man on top: the winner of the newest card's main event that had one, or nobody.
    std::string manOnTop() const {
        // Walks from the newest card back. A main event with an empty side, or with a wrestler
        // facing himself, has no man on top, so an older card decides.
        for (auto card = cardsRun.rbegin(); card != cardsRun.rend(); ++card) {
            const Slot& main = card->matches[5];
            if (!main.winner.empty() && !main.loser.empty() && main.winner != main.loser) return main.winner;
        }
        return {};
    }
};

// The storylines a list shows, without their scores and chapters (the rules' own tests read
// those); and for each row, the storyline it belongs to.
std::pair<Lines, std::vector<std::size_t>> storylinesListed(const Lines& rows) {
    Lines names;
    std::vector<std::size_t> owners;
    for (const auto& row : rows) {
        // A row not indented by four spaces is a storyline. Its name is cut at the last " (". A
        // row without " (" is kept whole, since substr with npos takes everything. Example: a
        // storyline row, a chapter row and a second storyline row give two names and owners [0, 0,
        // 1].
        if (!row.starts_with("    ")) names.push_back(row.substr(0, row.rfind(" (")));
        owners.push_back(names.size() - 1);
    }
    return {names, owners};
}

// Each index must be in range. apply only calls these with rows that are zero or more.
std::string roster(int row) { return std::string(korvax::content::Roster[static_cast<std::size_t>(row)]); }
std::string finishChoice(int row) { return std::string(korvax::content::FinishChoices[static_cast<std::size_t>(row)]); }
// The classic locale and 15 significant digits give, say, "5.5" for 5.5 and never a decimal comma,
// whatever the process locale is.
std::string number(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(15) << value;
    return out.str();
}
// Joins names with commas; used in mismatch messages.
std::string join(const Lines& lines) {
    std::string all;
    for (const auto& line : lines) all += (all.empty() ? "" : ",") + line;
    return all;
}

// One game: the real windows beside the model.
class Session {
public:
    Session() {
        // One empty answer is queued before start-up. compare later expects exactly two boxes plus
        // the storyline questions, so any other box shows up as a difference.
        dialogs.answers.push_back("");
        title = startUp({folder.path() / "shows.txt", source});
    }

    // Carries out one action in the game and the model; returns what differs, if anything.
    std::string step(const Action& act) {
        // compare runs even when apply refused the action, so a refused action is also checked to
        // have changed nothing.
        if (apply(act)) ++performed;
        return compare();
    }

    // The test needs more than a third of all actions to be carried out.
    int performed = 0;  // actions the player could carry out at that moment

private:
    // Each EndStory with a row picked queues one yes and adds one here.
    std::size_t questions = 0;  // the questions asked before a storyline ended

private:
    Form2* generator() const { return title->cardGenerator().get(); }
    frmbusiness* business() const { return title->business().get(); }
    // Null while the business window does not exist, since the meeting and storylines windows hang
    // off it.
    frmMeeting* meeting() const { return business() != nullptr ? business()->meeting().get() : nullptr; }
    frmStoryline* stories() const { return business() != nullptr ? business()->storylines().get() : nullptr; }
    // The card is still open to booking in Ready; only the Report view stops it.
    bool booking() const { return m.generatorShown && m.view != Model::View::Report; }

    void click(Window& window, std::string_view name) {
        // A failed click does not stop the run. It is recorded in mismatch, and compare reports it
        // with the other differences for that step.
        if (!drive::click(window, name)) mismatch += "could not click " + std::string(name) + "; ";
    }

    // False when the action is not open to the player at that moment.
    bool apply(const Action& act) {
        switch (act.kind) {
        case Kind::RunNewCard:
            // Always open to the player, because compare requires the title window to stay
            // visible.
            click(title->window(), "cmdRun");
            m.generatorShown = m.generatorMade = true;
            break;
        case Kind::Business:
            click(title->window(), "cmdBusiness");
            m.businessShown = m.businessMade = true;
            break;
        case Kind::Pick: {
            if (!booking()) return false;
            // A row of -1 unpicks in the real list.
            drive::pick(generator()->window(), act.a == 0 ? "List1" : act.a == 1 ? "List2" : "List4", act.b);
            auto& picked = m.picked[static_cast<std::size_t>(act.a)];
            if (act.b >= 0 || picked >= 0) picked = act.b;
            break;
        }
        case Kind::SetMatch: {
            if (!booking()) return false;
            // setMatchButton turns the match numbers 1 to 6 into that match's button name.
            click(generator()->window(), Form2::setMatchButton(act.a));
            auto& slot = m.booked[static_cast<std::size_t>(act.a - 1)];
            slot.winner = m.picked[0] >= 0 ? roster(m.picked[0]) : std::string();
            slot.loser = m.picked[1] >= 0 ? roster(m.picked[1]) : std::string();
            slot.finish = m.picked[2] >= 0 ? finishChoice(m.picked[2]) : std::string();
            // Three lines per set: the winner, "Vs" and the loser. Empty names are included.
            m.preview.insert(m.preview.end(), {slot.winner, "Vs", slot.loser});
            // Only match 6 makes the card ready, and only from Booking. Setting it again in Ready
            // or Report changes no view.
            if (act.a == 6 && m.view == Model::View::Booking) m.view = Model::View::Ready;
            break;
        }
        case Kind::EditName: {
            if (!booking()) return false;
            auto& w = generator()->window();
            const std::string before = drive::text(w, "txtshowname");
            drive::paste(w, "txtshowname", act.text);
            // The box keeps what fits (every name here is one byte a character past the limit);
            // the card takes the box's text whenever it changes, and only then.
            const std::string kept = act.text.size() > static_cast<std::size_t>(korvax::windows::kShowNameLimit) &&
                                             act.text.find_first_not_of('W') == std::string::npos
                                         ? act.text.substr(0, korvax::windows::kShowNameLimit)
                                         : act.text;
            if (kept != before) m.showName = kept;
            // The box's content is reported as a byte count, because a name can be 10000 bytes or
            // contain control characters.
            if (drive::text(w, "txtshowname") != kept)
                mismatch += "the show-name box holds " + std::to_string(drive::text(w, "txtshowname").size()) +
                            " bytes, not " + std::to_string(kept.size()) + "; ";
            break;
        }
        case Kind::ShowRun: {
            // A card can run only from Ready, with the generator shown.
            if (!m.generatorShown || m.view != Model::View::Ready) return false;
            click(generator()->window(), "cmdRunCard");
            m.view = Model::View::Report;
            // compare checks that each rating lies in [5, 6).
            const double own = 5.0 + static_cast<double>(m.ratings.next());
            const double rival = 5.0 + static_cast<double>(m.ratings.next());
            // The report is the show name, then for each match "winner def loser." and its finish
            // with "by " added unless it is already there. A blank line follows each of the first
            // five matches, then come three rating lines: 1 + 12 + 5 + 3 = 21 lines.
            m.report = Lines{m.showName};
            for (std::size_t i = 0; i < m.booked.size(); ++i) {
                const auto& s = m.booked[i];
                m.report.push_back(s.winner + " def " + s.loser + ".");
                m.report.push_back(s.finish.starts_with("by ") ? s.finish : "by " + s.finish);
                if (i < 5) m.report.emplace_back();
            }
            m.report.insert(m.report.end(),
                            {"Show ratings;", "Korvax  " + number(own) + " ", "Draymor  " + number(rival) + " "});
            // compare checks the whole file against this text, which is overwritten on every run,
            // so the file must hold only the latest card's two ratings.
            expectedFile = "\"Korvax\"," + number(own) + "\r\n\"Draymor\"," + number(rival) + "\r\n";
            // Kept for manOnTop, which title pursuits depend on.
            m.cardsRun.push_back({m.showName, m.booked});
            break;
        }
        case Kind::Back:
            if (!m.generatorShown || m.view != Model::View::Report) return false;
            click(generator()->window(), "cmdback");
            m.generatorShown = false;
            // Back returns to Ready, not Booking. The booked slots and the show name stay, so the
            // next card can run at once.
            m.view = Model::View::Ready;
            m.preview.clear();
            m.report.clear();
            break;
        case Kind::CloseGenerator:
            // Closing through the frame is like a player closing the window. The model marks it
            // hidden even when the window was never made.
            if (generator() != nullptr) drive::closeThroughFrame(generator()->window());
            m.generatorShown = false;
            break;
        case Kind::CallMeeting:
            if (!m.businessShown) return false;
            click(business()->window(), "cmdMeeting");
            m.meetingShown = m.meetingMade = true;
            break;
        case Kind::StartMeeting:
            if (!m.meetingShown) return false;
            click(meeting()->window(), "cmdstart");
            // Set, not added to, so starting a meeting again still expects eight lines.
            m.meetingLines = 8;
            break;
        case Kind::EndMeeting:
            if (!m.meetingShown) return false;
            click(meeting()->window(), "cmdEndMeeting");
            m.meetingShown = false;
            break;
        case Kind::CloseMeeting:
            if (meeting() != nullptr) drive::closeThroughFrame(meeting()->window());
            m.meetingShown = false;
            break;
        case Kind::CloseBusiness:
            if (business() != nullptr) drive::closeThroughFrame(business()->window());
            m.businessShown = false;
            break;
        case Kind::OpenStorylines:
            if (!m.businessShown) return false;
            click(business()->window(), "cmdStoryline");
            m.storiesShown = m.storiesMade = true;
            break;
        case Kind::StartStory: {
            if (!m.storiesShown) return false;
            const std::array<int, 3> rows{act.a, act.b, act.c};
            const char* lists[] = {"lstWrestler", "lstOpponent", "lstKind"};
            for (std::size_t i = 0; i < 3; ++i) {
                drive::pick(stories()->window(), lists[i], rows[i]);
                // As with the booking lists, -1 unpicks.
                if (rows[i] >= 0 || m.storyPicks[i] >= 0) m.storyPicks[i] = rows[i];
            }
            click(stories()->window(), "cmdStartStory");
            const auto [w, o, k] = m.storyPicks;
            // A refused start still counts as carried out but adds nothing. That happens when a
            // pick is missing, when a wrestler faces himself, when the pair already shares a
            // storyline in either order, or, for a title pursuit, when the opponent is not the man
            // on top.
            if (w < 0 || o < 0 || k < 0 || w == o) return true;
            const std::string first = roster(w), second = roster(o);
            for (const auto& story : m.stories)
                if ((story.first == first && story.second == second) ||
                    (story.first == second && story.second == first))
                    return true;
            // A title pursuit chases the man on top, once there is one.
            if (k == 2 && (m.manOnTop().empty() || second != m.manOnTop())) return true;
            // Kind rows 0 to 2 give these names. An Alliance joins the pair with "and", the others
            // with "vs".
            const char* kinds[] = {"Feud", "Alliance", "Title pursuit"};
            m.stories.push_back(
                {std::string(kinds[k]) + ": " + first + (k == 1 ? " and " : " vs ") + second, first, second});
            break;
        }
        case Kind::EndStory: {
            if (!m.storiesShown) return false;
            auto& w = stories()->window();
            // A row past the end of the list is sent as -1.
            const int row = act.a < w.list("lstStories").count() ? act.a : -1;
            // Owners are read before the click, because ending a storyline changes the list.
            const auto owners = storylinesListed(drive::items(w, "lstStories")).second;
            drive::pick(w, "lstStories", row);
            if (row >= 0) {  // ending asks first, and the player says yes
                dialogs.yesOrNo.push_back(true);
                ++questions;
            }
            // Example: with stories A, B and C started in that order, the list shows C first. A
            // row owned by 0 erases end() - 1 - 0, which is C.
            click(w, "cmdEndStory");
            // A chapter's row ends the storyline it belongs to; the list runs newest first.
            if (row >= 0)
                m.stories.erase(m.stories.end() - 1 -
                                static_cast<std::ptrdiff_t>(owners[static_cast<std::size_t>(row)]));
            break;
        }
        case Kind::CloseStorylines:
            if (stories() != nullptr) drive::closeThroughFrame(stories()->window());
            m.storiesShown = false;
            break;
        case Kind::Count: break;
        }
        return true;
    }

    std::string compare() {
        // Takes the failures recorded during apply and clears them, ready for the next step.
        std::string diff = std::exchange(mismatch, std::string());
        auto expect = [&](bool ok, const std::string& what) {
            if (!ok) diff += what + "; ";
        };
        expect(title->window().visible(), "title window hidden");
        expect((generator() != nullptr) == m.generatorMade, "card generator made or not");
        expect((business() != nullptr) == m.businessMade, "business window made or not");
        expect((meeting() != nullptr) == m.meetingMade, "meeting window made or not");
        expect((stories() != nullptr) == m.storiesMade, "storyline window made or not");
        if (business() != nullptr) expect(business()->window().visible() == m.businessShown, "business shown");
        if (meeting() != nullptr) {
            expect(meeting()->window().visible() == m.meetingShown, "meeting shown");
            expect(meeting()->window().printedLines().size() == m.meetingLines, "meeting lines");
        }
        if (stories() != nullptr) {
            expect(stories()->window().visible() == m.storiesShown, "storylines shown");
            Lines started;
            // The model keeps storylines oldest first; the list shows them newest first.
            for (auto story = m.stories.rbegin(); story != m.stories.rend(); ++story) started.push_back(story->line);
            expect(storylinesListed(drive::items(stories()->window(), "lstStories")).first == started, "storylines");
        }
        // The card generator's checks apply only once it exists.
        if (generator() == nullptr) return diff;

        auto& g = *generator();
        auto& w = g.window();
        expect(w.visible() == m.generatorShown, "card generator shown");
        Lines visible;
        if (m.view == Model::View::Report) {
            // In the Report view only the back button and the printed lines show. Otherwise the
            // twelve booking controls show, plus cmdRunCard in Ready, sorted to match the order
            // drive::visibleControls gives.
            visible = {"cmdback", std::string(korvax::toolkit::kPrintedLines)};
        } else {
            visible = {"List1",   "List2",   "List3",   "List4",   "cmdset",      "cmdset2",
                       "cmdset3", "cmdset4", "cmdset5", "cmdset6", "lblshowname", "txtshowname"};
            if (m.view == Model::View::Ready) visible.push_back("cmdRunCard");
            std::sort(visible.begin(), visible.end());
        }
        expect(drive::visibleControls(w) == visible, "visible controls: " + join(drive::visibleControls(w)));
        expect(drive::items(w, "List3") == m.preview, "List3 items");
        expect(w.printedLines() == m.report, "report lines");
        expect(g.matchCard().showName() == m.showName, "show name");
        for (int n = 1; n <= 6; ++n) {
            const auto& slot = g.matchCard().slot(n);
            const auto& want = m.booked[static_cast<std::size_t>(n - 1)];
            expect(slot.winner == want.winner && slot.loser == want.loser && slot.finish == want.finish,
                   "slot " + std::to_string(n));
        }
        // Ratings exist only after a card has run, and so does the results file.
        if (const auto& r = g.matchCard().ratings()) {
            expect(r->own >= 5.0 && r->own < 6.0 && r->rival >= 5.0 && r->rival < 6.0, "ratings range");
            expect(readBytes(folder.path() / "shows.txt") == expectedFile, "results file");
        }
        expect(dialogs.boxes.size() == 2 + questions, "an unexpected box");
        return diff;
    }

    // These are declared before title, so they are built before startUp runs in the constructor
    // body and are destroyed after title.
    TempFolder folder;
    DialogScript dialogs;
    korvax::card::RatingSource source;
    std::unique_ptr<Form1> title;
    Model m;
    std::string mismatch;
    std::string expectedFile;
};

// The index of the first action after which the game and the model differ, or -1.
int firstFailure(const std::vector<Action>& actions, std::string* why = nullptr, int* performed = nullptr) {
    // Each call starts a fresh Session, with a new folder and dialog script, so every candidate in
    // shrink replays from a new game. performed is written only when no step fails.
    Session session;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string diff = session.step(actions[i]);
        if (!diff.empty()) {
            if (why != nullptr) *why = diff;
            return static_cast<int>(i);
        }
    }
    if (performed != nullptr) *performed = session.performed;
    return -1;
}

// Drops actions, in ever smaller chunks, as long as the run still fails.
std::vector<Action> shrink(std::vector<Action> actions) {
    // The chunk size halves each pass: for 10 actions, 5, then 2, then 1. An empty list never
    // enters the loop.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size();) {
            auto candidate = actions;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                            candidate.begin() + static_cast<std::ptrdiff_t>(std::min(actions.size(), start + chunk)));
            const int failed = firstFailure(candidate);
            // When the candidate still fails, possibly for another reason, it is kept up to and
            // including its failing action, and the same start is tried again. Otherwise start
            // moves past the chunk.
            if (failed >= 0) actions.assign(candidate.begin(), candidate.begin() + failed + 1);
            else start += chunk;
        }
        if (chunk == 1) break;
    }
    return actions;
}

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    // Unset or empty gives the fallback. atoi reads text that is not a number as 0.
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

std::vector<std::uint32_t> seeds() {
    const int chosen = fromEnvironment("KORVAX_RANDOM_SEED", -1);
    // A negative or unset seed gives the default seeds 1, 2 and 3.
    if (chosen >= 0) return {static_cast<std::uint32_t>(chosen)};
    return {1u, 2u, 3u};
}

class RandomPlay : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomPlay, WindowsFollowTheRules) {
    const std::uint32_t seed = GetParam();
    const int count = fromEnvironment("KORVAX_RANDOM_ACTIONS", 3000);
    const auto actions = randomActions(seed, count);
    std::string why;
    int performed = 0;
    const int failed = firstFailure(actions, &why, &performed);
    if (failed < 0) {
        std::printf("seed %u: %d actions, %d of them open to the player; the game matched its rules after each\n", seed,
                    count, performed);
        // With the default 3000 actions, more than 1000 must have been open to the player, so a
        // run made mostly of refusals does not pass.
        EXPECT_GT(performed, count / 3);
        return;
    }
    // Shrinking starts from the actions up to and including the first failing one.
    const auto shortest = shrink({actions.begin(), actions.begin() + failed + 1});
    std::string steps;
    for (const auto& act : shortest) steps += "\n  " + act.describe();
    // failed + 1 turns the index into a 1-based action number.
    FAIL() << "seed " << seed << " fails at action " << failed + 1 << " (" << why
           << "). Shortest failing actions:" << steps;
}

// seeds() runs when the suite is registered, so the seed variable must be set before the program
// starts.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(seeds()));

}  // namespace
