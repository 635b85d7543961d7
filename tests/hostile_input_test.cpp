// Odd show names and a results file that cannot be written, through the real card generator.
#include "small_disk.h"
#include "support/card_generator_on_screen.h"
#include "toolkit/testing/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <regex>

namespace drive = korvax::toolkit::testing;
namespace fs = std::filesystem;
using korvax::windows::kShowNameLimit;

namespace {

// The bytes that the StaleTemporary and FullDisk rows write as an earlier run's results. A failed
// write must leave exactly these bytes, and the test compares the file with them afterwards.
const std::string kPrevious = "\"Korvax\",5.1\r\n\"Draymor\",5.2\r\n";

// Books match 1 and match 6 and runs the card.
void bookAndRun(korvax::toolkit::Window& w) {
    // The helper picks items in the three lists by position before pressing the two set buttons.
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
    // after a failed click.
    drive::pick(w, "List1", 3);
    drive::pick(w, "List2", 12);
    drive::pick(w, "List4", 32);
    ASSERT_TRUE(drive::click(w, "cmdset"));
    ASSERT_TRUE(drive::click(w, "cmdset6"));
    ASSERT_TRUE(drive::click(w, "cmdRunCard"));
}

bool isResultsFile(const std::string& bytes) {
    // The pattern accepts two CRLF-ended rows and nothing else, each with a rating of 5 or 5 plus
    // one to fourteen decimals. For example, "\"Korvax\",5.25\r\n\"Draymor\",5\r\n" matches, but a
    // trailing blank line or a missing CR does not.
    static const std::regex form("^\"Korvax\",5(\\.\\d{1,14})?\r\n\"Draymor\",5(\\.\\d{1,14})?\r\n$");
    return std::regex_match(bytes, form);
}

std::vector<std::string> withoutResults(std::vector<std::string> names) {
    // The results file's own name is dropped, so two listings compare equal whether or not the run
    // created or replaced shows.txt. Any other new entry, such as a temporary file, still makes
    // them differ.
    std::erase(names, "shows.txt");
    return names;
}

struct ShowName {
    const char* name;
    std::string typed;
    std::string kept;  // what the box keeps of it
    // In failure output gtest prints the row's label instead of a typed string that can be a
    // hundred thousand characters long.
    friend void PrintTo(const ShowName& s, std::ostream* os) { *os << s.name; }
};

std::string repeat(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

const std::string kFire = "\xF0\x9F\x94\xA5";  // one emoji: two UTF-16 code units
// This name is exactly at the limit in one-unit characters, so the box keeps it whole. It is also
// the expected result of the longer all-W paste.
const std::string kAtLimit = repeat("W", kShowNameLimit);

// In CutInsideAnEmoji, limit-1 Ws fill limit-1 units, and the first emoji needs two more, which
// makes limit+1. The box keeps only the Ws rather than half a surrogate pair.
const ShowName kShowNames[] = {
    {"Empty", "", ""},
    {"OneCharacter", "K", "K"},
    {"AtTheLimit", kAtLimit, kAtLimit},
    {"HundredThousandCharacters", repeat("W", 100000), kAtLimit},
    {"CutInsideAnEmoji", repeat("W", kShowNameLimit - 1) + kFire + kFire, repeat("W", kShowNameLimit - 1)},
    {"EmojiAndCombiningMarks", "🤼‍♂️ Mania 🔥 Ze\u0301n\u0308ith a\u0300\u0301\u0302\u0303",
     "🤼‍♂️ Mania 🔥 Ze\u0301n\u0308ith a\u0300\u0301\u0302\u0303"},
    {"RightToLeft", "ليلة المصارعة הלילה הגדול", "ليلة المصارعة הלילה הגדול"},
    {"TabsAndNewlines", "Night\tOne\nsecond line\r\nthird", "Night\tOne\nsecond line\r\nthird"},
    // No clipboard hands over a NUL (Windows' ends its text there), so none is pasted here.
    {"ControlCharacters", "\x01\x07\x1b[31mred\x7f\x02end", "\x01\x07\x1b[31mred\x7f\x02end"},
};

class AnyShowName : public ::testing::TestWithParam<ShowName> {};

TEST_P(AnyShowName, IsTakenAsTheBoxKeepsIt) {
    const ShowName& row = GetParam();
    CardGeneratorOnScreen game;
    auto& w = game.show().window();
    // The name is pasted rather than typed, so the box's cutting and the tip it shows are what get
    // tested.
    drive::paste(w, "txtshowname", row.typed);
    EXPECT_EQ(drive::text(w, "txtshowname"), row.kept);
    // The player is told when a paste was cut, and only then.
    EXPECT_EQ(drive::shownTip(), row.kept != row.typed ? korvax::toolkit::textBoxCutNotice(kShowNameLimit) : "");
    // The run goes through after any name, including an empty one.
    bookAndRun(w);

    const auto& report = game.report();
    // The report must have exactly 21 lines, though only the lines checked below have fixed
    // content.
    ASSERT_EQ(report.size(), 21u);
    EXPECT_EQ(report[0], row.kept);
    EXPECT_EQ(report[1], "Vexen def JRZ.");
    EXPECT_EQ(report[2], "by DQ");
    EXPECT_EQ(report[18], "Show ratings;");
    // The ratings are matched by prefix because their decimals vary from run to run.
    EXPECT_TRUE(report[19].starts_with("Korvax  5")) << report[19];
    EXPECT_TRUE(report[20].starts_with("Draymor  5")) << report[20];
    // A successful write raises no message box.
    EXPECT_TRUE(game.dialogs.boxes.empty());
    EXPECT_TRUE(isResultsFile(readBytes(game.resultsFile)));
}

// Each test is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(Names, AnyShowName, ::testing::ValuesIn(kShowNames),
                         [](const auto& row) { return std::string(row.param.name); });

enum class Fault { MissingFolder, FolderIsAFile, TargetIsAFolder, SymbolicLink, StaleTemporary, FullDisk };

struct FaultRow {
    const char* name;
    Fault fault;
    const char* reason;  // empty: the file is written
    friend void PrintTo(const FaultRow& f, std::ostream* os) { *os << f.name; }
};

class ResultsFileFault : public ::testing::TestWithParam<FaultRow> {};

TEST_P(ResultsFileFault, NeverCostsTheReportOrThePreviousResults) {
    const auto [name, fault, reason] = GetParam();
    // The flag is false only for the two faults whose setup puts something other than a folder, or
    // nothing, where the results folder goes.
    CardGeneratorOnScreen game(fault != Fault::MissingFolder && fault != Fault::FolderIsAFile);
    const fs::path file = game.resultsFile;
    const fs::path folder = file.parent_path();
    const fs::path elsewhere = game.folder.path() / "elsewhere.txt";
    const fs::path stale = folder / "shows.txt.1234.tmp";
    // The disk is built only for FullDisk. It is declared outside the switch so it stays in place
    // for the whole run.
    std::optional<SmallDisk> disk;

    switch (fault) {
    case Fault::MissingFolder: break;
    case Fault::FolderIsAFile:
        fs::create_directories(folder.parent_path());
        // This case puts an empty file where the results folder should be.
        writeBytes(folder, "");
        break;
    // This case makes shows.txt a folder with something inside it.
    case Fault::TargetIsAFolder: fs::create_directories(file / "inside"); break;
    case Fault::SymbolicLink:
#ifdef _WIN32
        // On Windows, GTEST_SKIP returns from the test body here, so no link is attempted.
        GTEST_SKIP() << "making a symbolic link needs a right Windows gives few accounts (and Wine none)";
#endif
        writeBytes(elsewhere, "not the game's");
        fs::create_symlink(elsewhere, file);
        break;
    case Fault::StaleTemporary:
        writeBytes(file, kPrevious);
        writeBytes(stale, "left by a crash");
        break;
    case Fault::FullDisk:
        disk.emplace(folder);
        if (!disk->mounted()) GTEST_SKIP() << "a small tmpfs cannot be mounted here (it needs root on Linux)";
        writeBytes(file, kPrevious);
        writeBytes(folder / "filler", std::string(64 * 1024, 'x'));  // cut short where the disk ends
        break;
    }
    // These are taken after the setup, so each fault is compared with its own starting state.
    const std::string before = readBytes(file);
    const auto entriesBefore = folderEntries(folder);

    auto& w = game.show().window();
    std::size_t reportDuringWarning = 0;
    // The hook runs when a message box appears and records how many report lines exist at that
    // moment. Seeing 21 there proves the report was complete before the warning showed.
    game.dialogs.onBox = [&] { reportDuringWarning = game.report().size(); };
    bookAndRun(w);

    EXPECT_EQ(game.report().size(), 21u);
    // After a run, whether or not the write failed, only the back button and the printed lines are
    // visible.
    EXPECT_EQ(drive::visibleControls(w),
              (std::vector<std::string>{"cmdback", std::string(korvax::toolkit::kPrintedLines)}));
    // An empty reason marks the rows where the write must succeed.
    if (std::string(reason).empty()) {
        EXPECT_TRUE(game.dialogs.boxes.empty());
        EXPECT_TRUE(isResultsFile(readBytes(file)));
    } else {
        ASSERT_EQ(game.dialogs.boxes.size(), 1u);
        const auto& warning = game.dialogs.boxes.front();
        EXPECT_EQ(warning.icon, korvax::toolkit::BoxIcon::Warning);
        // The warning must name both the file's path and the row's reason.
        EXPECT_NE(warning.prompt.find(korvax::card::pathText(file)), std::string::npos) << warning.prompt;
        EXPECT_NE(warning.prompt.find(reason), std::string::npos) << warning.prompt;
        EXPECT_EQ(reportDuringWarning, 21u);
        // A failed write leaves the earlier bytes exactly as they were.
        EXPECT_EQ(readBytes(file), before);
    }
    // A link stays the player's link, and its target holds the results.
    if (fault == Fault::SymbolicLink) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)) && isResultsFile(readBytes(elsewhere)));
    }
    // A fresh temporary file may be another copy of the game at work: it is left alone.
    if (fault == Fault::StaleTemporary) {
        EXPECT_EQ(readBytes(stale), "left by a crash");
    }
    EXPECT_EQ(withoutResults(folderEntries(folder)), withoutResults(entriesBefore));  // no temporary file is left

    // The game goes on: back to the title screen and the same card runs again.
    ASSERT_TRUE(drive::click(w, "cmdback"));
    // The card screen is shown again the same way as before the first run.
    game.show();
    ASSERT_TRUE(drive::click(w, "cmdRunCard"));
    EXPECT_EQ(game.report().size(), 21u);
}

// Three rows expect a warning with the old file unchanged. The link, stale-temporary and full-disk
// rows differ: the first two must write, and the full-disk row must warn that the disk is full.
INSTANTIATE_TEST_SUITE_P(Faults, ResultsFileFault,
                         ::testing::Values(FaultRow{"FolderMissing", Fault::MissingFolder, "does not exist"},
                                           FaultRow{"KorvaxIsAFile", Fault::FolderIsAFile, "is a file, not a folder"},
                                           FaultRow{"ShowsTxtIsAFolder", Fault::TargetIsAFolder,
                                                    "is a folder, not a file"},
                                           FaultRow{"ShowsTxtIsASymbolicLink", Fault::SymbolicLink, ""},
                                           FaultRow{"StaleTemporaryFile", Fault::StaleTemporary, ""},
                                           FaultRow{"DiskFull", Fault::FullDisk, "the disk is full"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
