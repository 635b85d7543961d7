#include "card/results_file.h"
#include "card/durable_file.h"
#include "small_disk.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

using namespace korvax::card;
namespace fs = std::filesystem;

namespace {

const ShowRatings kRatings{5.5, 5.25};
const std::string kBytes = "\"Korvax\",5.5\r\n\"Draymor\",5.25\r\n";
const std::string kPrevious = "\"Korvax\",5.1\r\n\"Draymor\",5.2\r\n";
const std::string kNotAFolder = "not a folder";
const std::string kKept = "kept";

#ifdef _WIN32
// Windows paths are split and shown without std::filesystem in the game; they must read as it
// reads them, and names that are no valid UTF-16 must still show.
TEST(ResultsFile, WindowsPathsSplitAndShowAsTheSystemReadsThem) {
    for (const std::wstring path : {L"C:\\Tendrel\\korvax\\shows.txt", L"C:\\shows.txt", L"C:shows.txt", L"shows.txt",
                                    L"\\shows.txt", L"C:\\a\\\\shows.txt", L"a/b\\c.txt", L"C:\\\\shows.txt", L"C:/a/"})
        EXPECT_EQ(folderOf(path), fs::path(path).parent_path().native()) << pathText(path);
    EXPECT_EQ(pathText(L"C:\\Ta\u00efs\\\U0001F600.txt"), "C:\\Ta\xc3\xafs\\\xf0\x9f\x98\x80.txt");
    EXPECT_EQ(pathText(std::wstring(L"a") + wchar_t{0xD800} + L"b"),
              "a\xef\xbf\xbd"
              "b");
}

// A spreadsheet showing shows.txt holds it open, sharing it with no one or for reading only: the
// player is told to close it there, not that permission is denied, and the file keeps its bytes.
TEST(ResultsFile, AFileOpenInAnotherProgramIsSaidToBe) {
    TempFolder folder;
    const auto file = folder.path() / "shows.txt";
    writeBytes(file, kPrevious);
    for (const DWORD sharing : {DWORD{0}, DWORD{FILE_SHARE_READ}}) {
        HANDLE held =
            CreateFileW(file.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const auto result = writeResultsFile(file, kRatings);
        CloseHandle(held);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.message, "The show results could not be saved to \"" + pathText(file) +
                                      "\": it is open in another program; close it there and run the card again.")
            << sharing;
        EXPECT_EQ(readBytes(file), kPrevious);
        EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"shows.txt"});
    }
}
#endif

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
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"shows.txt"});
}

TEST(ResultsFile, DefaultPathEndsInTheGamesFolders) {
    const fs::path path = defaultResultsPath();
    EXPECT_EQ(path.filename(), "shows.txt");
    EXPECT_EQ(path.parent_path().filename(), "korvax");
    EXPECT_EQ(path.parent_path().parent_path().filename(), "Tendrel");
}

TEST(ResultsFile, OnlyTheGamesOwnTemporaryNamesAreRecognised) {
    EXPECT_TRUE(isOwnTemporaryName(".korvax-results-0123456789abcdef.tmp", "shows.txt"));
    EXPECT_TRUE(isOwnTemporaryName("shows.txt.3735928559.tmp", "shows.txt"));  // earlier versions' names
    for (const char* foreign :
         {".korvax-results-0123456789ABCDEF.tmp", ".korvax-results-0123.tmp", ".korvax-results-0123456789abcdef0.tmp",
          ".korvax-results-0123456789abcdef.tmp~", "shows.txt.tmp", "shows.txt.12345678901.tmp", "shows.txt.backup.tmp",
          "other.txt.42.tmp", "notes.tmp", "shows.txt"})
        EXPECT_FALSE(isOwnTemporaryName(foreign, "shows.txt")) << foreign;
}

// ---- What is at shows.txt and its folder before a write, and what the player finds after it.

struct Outcome {
    bool written = false;
    std::string message;
};

#ifndef _WIN32
constexpr uid_t kNobody = 65534;

// Runs the game's writer, as another, unprivileged account when asked and this test is root
// (root is never refused by permissions); otherwise as the account running the test.
Outcome runWriter(const fs::path& file, bool asAnotherAccount) {
    if (!asAnotherAccount || ::geteuid() != 0) {
        const auto result = writeResultsFile(file, kRatings);
        return {result.written, result.message};
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {false, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        const auto result = writeResultsFile(file, kRatings);
        const std::string report = (result.written ? "1" : "0") + result.message;
        const bool sent = ::write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.empty()) return {false, "the writer as another account failed, status " + std::to_string(status)};
    return {report[0] == '1', report.substr(1)};
}

#else
// Windows: every scene is made by the account running the test.
Outcome runWriter(const fs::path& file, bool) {
    const auto result = writeResultsFile(file, kRatings);
    return {result.written, result.message};
}
#endif

void setMode(const fs::path& path, fs::perms mode) { fs::permissions(path, mode, fs::perm_options::replace); }

void age(const fs::path& file, std::chrono::minutes by) { fs::last_write_time(file, fs::last_write_time(file) - by); }

// One row: the folder as the player left it, then what a write must leave behind.
struct FileCase {
    const char* name;
    // Prepares the scene under the test's folder; returns the path the game writes to, or
    // nothing when this machine cannot make the scene (the reason goes to skip).
    std::function<std::optional<fs::path>(const fs::path& root, std::optional<SmallDisk>& disk, std::string& skip)>
        arrange;
    const char* reason;             // a part of the warning; nullptr when the file is written
    const char* checked;            // the file whose bytes and mode are checked, under the root
    const std::string* bytes;       // its bytes afterwards; nullptr: it does not exist
    int mode;                       // its permission bits afterwards; -1: not checked
    std::vector<std::string> left;  // the results folder's entries afterwards
    bool asAnotherAccount = false;
    bool link = false;  // shows.txt is a symbolic link, and must stay one
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

fs::path results(const fs::path& root) { return root / "korvax" / "shows.txt"; }

// The results folder with the previous results in it, mode 0644.
fs::path previousResults(const fs::path& root) {
    fs::create_directories(root / "korvax");
    writeBytes(results(root), kPrevious);
    setMode(results(root), fs::perms(0644));
    return results(root);
}

// The results folder on a small disk of its own, the previous results in it; false (and why in
// skip) where no disk can be mounted.
bool onSmallDisk(const fs::path& root, std::optional<SmallDisk>& disk, std::string& skip) {
    fs::create_directories(root / "korvax");
    if (!disk.emplace(root / "korvax").mounted()) {
        skip = "a small disk cannot be mounted here (a tmpfs, which needs root on Linux)";
        return false;
    }
    previousResults(root);
    return true;
}

#ifndef _WIN32
// The file in a folder that takes no new file, given to another account where root runs the
// test (root may write anywhere); nothing where it cannot be given.
std::optional<fs::path> inUnwritableFolder(const fs::path& root, const fs::path& file) {
    if (::geteuid() == 0 && ::chown(file.c_str(), kNobody, kNobody) != 0) return std::nullopt;
    setMode(root / "korvax", fs::perms(0555));
    return file;
}

// The previous results with that mode: the new results come out with the same.
FileCase keepsItsMode(const char* name, int mode) {
    return {name,
            [mode](const fs::path& root, auto&, auto&) {
                const auto file = previousResults(root);
                setMode(file, fs::perms(mode));
                return std::optional(file);
            },
            nullptr,
            "korvax/shows.txt",
            &kBytes,
            mode,
            {"shows.txt"}};
}
#endif

const std::vector<FileCase> kFileCases = {
    {"MissingFolder",
     [](const fs::path& root, auto&, auto&) { return std::optional(results(root)); },
     "does not exist; create it",
     "korvax",
     nullptr,
     -1,
     {}},
    {"FolderIsAFile",
     [](const fs::path& root, auto&, auto&) {
         writeBytes(root / "korvax", kNotAFolder);
         return std::optional(results(root));
     },
     "is a file, not a folder",
     "korvax",
     &kNotAFolder,
     -1,
     {}},
    {"TargetIsAFolder",
     [](const fs::path& root, auto&, auto&) {
         fs::create_directories(root / "korvax" / "shows.txt");
         writeBytes(root / "korvax" / "shows.txt" / "inside", kKept);
         return std::optional(results(root));
     },
     "is a folder, not a file",
     "korvax/shows.txt/inside",
     &kKept,
     -1,
     {"shows.txt"}},
    {"FullDisk",
     [](const fs::path& root, std::optional<SmallDisk>& disk, std::string& skip) -> std::optional<fs::path> {
         if (!onSmallDisk(root, disk, skip)) return std::nullopt;
         writeBytes(root / "korvax" / "filler", std::string(64 * 1024, 'x'));  // cut short where the disk ends
         return results(root);
     },
     "the disk is full",
     "korvax/shows.txt",
     &kPrevious,
     0644,
     {"filler", "shows.txt"}},
    {"ReadOnlyMount",
     [](const fs::path& root, std::optional<SmallDisk>& disk, std::string& skip) -> std::optional<fs::path> {
         if (!onSmallDisk(root, disk, skip)) return std::nullopt;
         if (!disk->makeReadOnly()) {
             skip = "the tmpfs cannot be made read-only here";
             return std::nullopt;
         }
         return results(root);
     },
     "the disk is read-only",
     "korvax/shows.txt",
     &kPrevious,
     0644,
     {"shows.txt"}},
#ifndef _WIN32
    {"UnwritableFolderWritableFile",
     [](const fs::path& root, auto&, auto&) { return inUnwritableFolder(root, previousResults(root)); },
     nullptr,
     "korvax/shows.txt",
     &kBytes,
     0644,
     {"shows.txt"},
     true},
#endif
    {"ReadOnlyFile",
     [](const fs::path& root, auto&, auto&) {
         const auto file = previousResults(root);
         setMode(file, fs::perms(0444));
         return std::optional(file);
     },
     "is read-only",
     "korvax/shows.txt",
     &kPrevious,
     0444,
     {"shows.txt"}},
#ifndef _WIN32
    {"AnotherAccountsFile",
     [](const fs::path& root, auto&, std::string& skip) -> std::optional<fs::path> {
         if (::geteuid() != 0) {
             skip = "making another account's file needs root";
             return std::nullopt;
         }
         return previousResults(root);  // root's, mode 0644: the other account may not write it
     },
     "is read-only",
     "korvax/shows.txt",
     &kPrevious,
     0644,
     {"shows.txt"},
     true},
#endif
#ifndef _WIN32
    // Written in place, as the folder takes no new file: the longer old results leave no tail.
    {"UnwritableFolderLongerFile",
     [](const fs::path& root, auto&, auto&) {
         const auto file = previousResults(root);
         writeBytes(file, kPrevious + std::string(100, ' ') + "\r\n");
         return inUnwritableFolder(root, file);
     },
     nullptr,
     "korvax/shows.txt",
     &kBytes,
     0644,
     {"shows.txt"},
     true},
    {"UnwritableFolderNoFileYet",
     [](const fs::path& root, auto&, auto&) {
         fs::create_directories(root / "korvax");
         setMode(root / "korvax", fs::perms(0555));
         return std::optional(results(root));
     },
     "permission denied",
     "korvax/shows.txt",
     nullptr,
     -1,
     {},
     true},
    keepsItsMode("Mode0664", 0664),
    keepsItsMode("Mode0600", 0600),
#endif
#ifndef _WIN32
    {"SymbolicLink",
     [](const fs::path& root, auto&, auto&) {
         fs::create_directories(root / "korvax");
         writeBytes(root / "kept-elsewhere.txt", kPrevious);
         setMode(root / "kept-elsewhere.txt", fs::perms(0640));
         fs::create_symlink("../kept-elsewhere.txt", results(root));
         return std::optional(results(root));
     },
     nullptr,
     "kept-elsewhere.txt",
     &kBytes,
     0640,
     {"shows.txt"},
     false,
     true},
    {"LinkToALink",
     [](const fs::path& root, auto&, auto&) {
         fs::create_directories(root / "korvax");
         writeBytes(root / "kept-elsewhere.txt", kPrevious);
         setMode(root / "kept-elsewhere.txt", fs::perms(0644));
         fs::create_symlink("kept-elsewhere.txt", root / "middle-link.txt");
         fs::create_symlink("../middle-link.txt", results(root));
         return std::optional(results(root));
     },
     nullptr,
     "kept-elsewhere.txt",
     &kBytes,
     0644,
     {"shows.txt"},
     false,
     true},
    {"DanglingSymbolicLink",
     [](const fs::path& root, auto&, auto&) {
         fs::create_directories(root / "korvax");
         fs::create_symlink("../not-yet.txt", results(root));
         return std::optional(results(root));
     },
     nullptr,
     "not-yet.txt",
     &kBytes,
     -1,
     {"shows.txt"},
     false,
     true},
#endif
    {"StaleAndForeignTemporaryFiles",
     [](const fs::path& root, auto&, auto&) {
         const auto file = previousResults(root);
         const auto folder = root / "korvax";
         for (const char* name : {".korvax-results-00000000deadbeef.tmp", "shows.txt.1234.tmp",
                                  ".korvax-results-0000000000c0ffee.tmp", "notes.tmp", "shows.txt.backup.tmp"})
             writeBytes(folder / name, "left behind");
         for (const char* name :
              {".korvax-results-00000000deadbeef.tmp", "shows.txt.1234.tmp", "notes.tmp", "shows.txt.backup.tmp"})
             age(folder / name, std::chrono::hours(2));
         return std::optional(file);
     },
     nullptr,
     "korvax/shows.txt",
     &kBytes,
     0644,
     // The game's own old leftovers go; a fresh one may be another copy's write in progress.
     {".korvax-results-0000000000c0ffee.tmp", "notes.tmp", "shows.txt", "shows.txt.backup.tmp"}},
#ifndef _WIN32
    {"PathNearTheLimit",
     [](const fs::path& root, auto&, auto&) {
         fs::path folder = root / "korvax";
         const std::size_t wanted = 4090 - std::string("/shows.txt").size();
         while (folder.native().size() + 201 + 10 <= wanted) folder /= std::string(200, 'd');
         folder /= std::string(wanted - folder.native().size() - 1, 'e');
         fs::create_directories(folder);
         const auto file = folder / "shows.txt";
         writeBytes(file, kPrevious);
         return file.native().size() == 4090 ? std::optional(file) : std::nullopt;
     },
     nullptr,
     nullptr,
     nullptr,
     -1,
     {}},
#endif
};

class FileCaseTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileCaseTest, LeavesThePlayersFileAsItShould) {
    const FileCase& row = GetParam();
    TempFolder folder;
    const fs::path root = folder.path();
    std::optional<SmallDisk> disk;
    std::string skip;
    const auto file = row.arrange(root, disk, skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(file.has_value()) << "the scene could not be made";

    const Outcome outcome = runWriter(*file, row.asAnotherAccount);
    std::error_code ignored;
    fs::permissions(root / "korvax", fs::perms(0755), fs::perm_options::replace, ignored);

    if (row.reason == nullptr) {
        EXPECT_TRUE(outcome.written) << outcome.message;
    } else {
        EXPECT_FALSE(outcome.written);
        EXPECT_NE(outcome.message.find(pathText(*file)), std::string::npos) << outcome.message;
        EXPECT_NE(outcome.message.find(row.reason), std::string::npos) << outcome.message;
    }
    if (row.checked == nullptr) {
        EXPECT_EQ(readBytes(*file), kBytes);
        EXPECT_EQ(folderEntries(file->parent_path()), std::vector<std::string>{"shows.txt"});
        return;
    }
    const fs::path checked = root / row.checked;
    if (row.bytes == nullptr) {
        EXPECT_FALSE(fs::exists(checked));  // the folder is never created
    } else {
        EXPECT_EQ(readBytes(checked), *row.bytes);
    }
#ifndef _WIN32  // Windows keeps a read-only attribute, not permission bits
    if (row.mode >= 0) {
        EXPECT_EQ(static_cast<int>(fs::status(checked).permissions() & fs::perms::mask), row.mode);
    }
#endif
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(*file)), row.link);
    if (fs::is_directory(root / "korvax")) {
        EXPECT_EQ(folderEntries(root / "korvax"), row.left);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, FileCaseTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& row) { return std::string(row.param.name); });

#ifndef _WIN32
#ifndef _WIN32
// A file the player owns, written by root (a game run once with sudo): it stays the player's,
// so the player's next run is not refused.
TEST(ResultsFile, RootKeepsThePlayersOwnership) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another account needs root";
    TempFolder folder;
    const auto file = previousResults(folder.path());
    ASSERT_EQ(::chown((folder.path() / "korvax").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(runWriter(file, false).written);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNobody);
    const Outcome playersRun = runWriter(file, true);
    EXPECT_TRUE(playersRun.written) << playersRun.message;
}

// A new shows.txt gets what a plain open for output would give it: 0666 less the umask.
TEST(ResultsFile, ANewFileTakesTheUsualMode) {
    TempFolder folder;
    fs::create_directories(folder.path() / "korvax");
    const mode_t mask = ::umask(022);
    const bool written = runWriter(results(folder.path()), false).written;
    ::umask(mask);
    ASSERT_TRUE(written);
    EXPECT_EQ(static_cast<int>(fs::status(results(folder.path())).permissions() & fs::perms::mask), 0644);
}

// A named pipe at shows.txt is nobody's results: it is never replaced by a plain file, and the
// game does not wait for a reader.
TEST(ResultsFile, ANamedPipeIsLeftAsItIs) {
    TempFolder folder;
    fs::create_directories(folder.path() / "korvax");
    ASSERT_EQ(::mkfifo(results(folder.path()).c_str(), 0644), 0);
    EXPECT_FALSE(runWriter(results(folder.path()), false).written);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(results(folder.path()))));
    EXPECT_EQ(folderEntries(folder.path() / "korvax"), std::vector<std::string>{"shows.txt"});
}
#endif

TEST(ResultsFile, ALinkStaysALinkToItsTarget) {
    TempFolder folder;
    writeBytes(folder.path() / "elsewhere.txt", kPrevious);
    fs::create_symlink("elsewhere.txt", folder.path() / "shows.txt");
    ASSERT_TRUE(writeResultsFile(folder.path() / "shows.txt", kRatings).written);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path() / "shows.txt")));
    EXPECT_EQ(fs::read_symlink(folder.path() / "shows.txt"), "elsewhere.txt");
    EXPECT_EQ(readBytes(folder.path() / "elsewhere.txt"), kBytes);
}

// ---- Where the results go when the environment says little.

class Environment {
public:
    Environment() : home_(std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt) {}
    ~Environment() {
        if (home_) ::setenv("HOME", home_->c_str(), 1);
        else ::unsetenv("HOME");
        std::error_code ignored;
        fs::current_path(cwd_, ignored);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::optional<std::string> home_;
    fs::path cwd_ = fs::current_path();
};

fs::path accountHome() {
    const passwd* account = ::getpwuid(::getuid());
    return account != nullptr ? fs::path(account->pw_dir) : fs::path();
}

TEST(ResultsFile, WithoutHomeTheAccountsHomeFolderIsUsed) {
    Environment restore;
    TempFolder elsewhere;
    fs::current_path(elsewhere.path());
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        if (home == nullptr) {
            ::unsetenv("HOME");
        } else {
            ::setenv("HOME", home, 1);
        }
        ASSERT_FALSE(accountHome().empty());
        EXPECT_EQ(defaultResultsPath(), accountHome() / "Tendrel" / "korvax" / "shows.txt") << (home ? home : "unset");
    }
}

TEST(ResultsFile, WithoutHomeAndWithoutAWorkingFolderNothingThrows) {
    Environment restore;
    ::unsetenv("HOME");
    {
        TempFolder doomed;
        fs::current_path(doomed.path());
    }  // the working folder is gone now
    fs::path path;
    EXPECT_NO_THROW(path = defaultResultsPath());
    EXPECT_EQ(path, accountHome() / "Tendrel" / "korvax" / "shows.txt");
}

TEST(ResultsFile, NoPlaceForTheResultsIsAWarningNotAWrite) {
    const auto result = writeResultsFile(fs::path(), kRatings);
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.message.find("no home folder"), std::string::npos) << result.message;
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
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"shows.txt"});
}
#endif

}  // namespace
