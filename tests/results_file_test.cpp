#include "card/results_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using namespace korvax::card;
namespace fs = std::filesystem;

namespace {

const ShowRatings kRatings{5.5, 5.25};
const std::string kBytes = "\"Korvax\",5.5\r\n\"Draymor\",5.25\r\n";
const std::string kPrevious = "\"Korvax\",5.1\r\n\"Draymor\",5.2\r\n";

std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
    return found;
}

TEST(ResultsFile, HoldsExactlyTwoRecordsWithCrLf) {
    EXPECT_EQ(resultsFileText(kRatings), kBytes);
    EXPECT_EQ(resultsFileText({5.8147236704826355, 5.0}), "\"Korvax\",5.81472367048264\r\n\"Draymor\",5\r\n");
}

TEST(ResultsFile, CreatesOrReplacesTheFileAndLeavesNothingElse) {
    TempFolder folder;
    const auto file = folder.path() / "shows.txt";
    auto result = writeResultsFile(file, {5.1, 5.2});
    ASSERT_TRUE(result.written) << result.message;
    EXPECT_EQ(readBytes(file), kPrevious);

    writeBytes(file, kPrevious + "and a much longer tail that must not survive\r\n");
    result = writeResultsFile(file, kRatings);
    ASSERT_TRUE(result.written) << result.message;
    EXPECT_EQ(readBytes(file), kBytes);
    EXPECT_EQ(entries(folder.path()), std::vector<fs::path>{"shows.txt"});
}

TEST(ResultsFile, DefaultPathEndsInTheGamesFolders) {
    const auto path = defaultResultsPath();
    EXPECT_EQ(path.filename(), "shows.txt");
    EXPECT_EQ(path.parent_path().filename(), "korvax");
    EXPECT_EQ(path.parent_path().parent_path().filename(), "Tendrel");
}

struct Fault {
    const char* name;
    // Sets the fault up in the folder and returns the results file's path.
    fs::path (*arrange)(const fs::path& folder);
    const char* reason;
    friend void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }
};

const Fault kFaults[] = {
    {"MissingFolder", [](const fs::path& f) { return f / "korvax" / "shows.txt"; }, "does not exist"},
    {"FolderIsAFile",
     [](const fs::path& f) {
         writeBytes(f / "korvax", "not a folder");
         return f / "korvax" / "shows.txt";
     },
     "is a file, not a folder"},
    {"TargetIsAFolder",
     [](const fs::path& f) {
         fs::create_directory(f / "shows.txt");
         writeBytes(f / "shows.txt" / "inside", "kept");
         return f / "shows.txt";
     },
     "is a folder, not a file"},
};

class WriteFault : public ::testing::TestWithParam<Fault> {};

TEST_P(WriteFault, IsReportedAndChangesNothing) {
    TempFolder folder;
    const auto file = GetParam().arrange(folder.path());
    const auto before = entries(folder.path());

    const auto result = writeResultsFile(file, kRatings);

    EXPECT_FALSE(result.written);
    EXPECT_NE(result.message.find(pathText(file)), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(GetParam().reason), std::string::npos) << result.message;
    EXPECT_EQ(entries(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFault, ::testing::ValuesIn(kFaults),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ResultsFile, AStaleTemporaryFileIsNeitherReusedNorDisturbed) {
    TempFolder folder;
    const auto file = folder.path() / "shows.txt";
    const auto stale = folder.path() / "shows.txt.1.tmp";
    writeBytes(stale, "left by a crash");
    ASSERT_TRUE(writeResultsFile(file, kRatings).written);
    EXPECT_EQ(readBytes(stale), "left by a crash");
    EXPECT_EQ(readBytes(file), kBytes);
    EXPECT_EQ(entries(folder.path()).size(), 2u);
}

#ifndef _WIN32
TEST(ResultsFile, ASymbolicLinkIsReplacedNotWrittenThrough) {
    TempFolder folder;
    const auto target = folder.path() / "elsewhere.txt";
    writeBytes(target, "not the game's");
    fs::create_symlink(target, folder.path() / "shows.txt");
    ASSERT_TRUE(writeResultsFile(folder.path() / "shows.txt", kRatings).written);
    EXPECT_FALSE(fs::is_symlink(folder.path() / "shows.txt"));
    EXPECT_EQ(readBytes(folder.path() / "shows.txt"), kBytes);
    EXPECT_EQ(readBytes(target), "not the game's");
}

// A file size limit makes the write fail half-way, even for root: the previous results
// must survive byte for byte and the half-written file must be gone.
TEST(ResultsFile, AWriteThatFailsHalfWayKeepsThePreviousFile) {
    TempFolder folder;
    const auto file = folder.path() / "shows.txt";
    writeBytes(file, kPrevious);

    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &small);
    const auto result = writeResultsFile(file, kRatings);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.written);
    EXPECT_NE(result.message.find(pathText(file)), std::string::npos) << result.message;
    EXPECT_EQ(readBytes(file), kPrevious);
    EXPECT_EQ(entries(folder.path()), std::vector<fs::path>{"shows.txt"});
}
#endif

}  // namespace
