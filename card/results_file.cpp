#include "card/results_file.h"

#include "card/rating_text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <system_error>

namespace korvax::card {

namespace fs = std::filesystem;

fs::path defaultResultsPath() {
#ifdef _WIN32
    return fs::path(L"C:\\Tendrel\\korvax\\shows.txt");
#else
    const char* home = std::getenv("HOME");
    const fs::path base = (home != nullptr && *home != '\0') ? fs::path(home) : fs::current_path();
    return base / "Tendrel" / "korvax" / "shows.txt";
#endif
}

std::string pathText(const fs::path& path) {
    const auto utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::string resultsFileText(const ShowRatings& ratings) {
    // What is written is what was shown: the shown text read back as a number.
    const auto record = [](std::string_view name, double value) {
        return "\"" + std::string(name) + "\"," + numberText(readNumber(numberText(value))) + "\r\n";
    };
    return record("Korvax", ratings.own) + record("Draymor", ratings.rival);
}

namespace {

std::string reasonFor(std::error_code error, const fs::path& file) {
    const auto folder = file.parent_path();
    if (error == std::errc::no_such_file_or_directory) {
        std::error_code ignored;
        if (!fs::exists(folder, ignored))
            return "the folder \"" + pathText(folder) + "\" does not exist; create it to keep the show results";
    }
    if (error == std::errc::not_a_directory)
        return "a part of the folder \"" + pathText(folder) + "\" is a file, not a folder";
    if (error == std::errc::is_a_directory) return "\"" + pathText(file) + "\" is a folder, not a file";
    if (error == std::errc::no_space_on_device) return "the disk is full";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "permission denied";
    if (error == std::errc::read_only_file_system) return "the disk is read-only";
    return error.message();
}

WriteResult failure(std::error_code error, const fs::path& file) {
    return {false, "The show results could not be saved to \"" + pathText(file) + "\": " + reasonFor(error, file) + "."};
}

std::error_code lastError() { return {errno, std::generic_category()}; }

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A fresh name beside the target, created exclusively so no earlier file is ever reused,
// whether it is a stale leftover or somebody else's.
std::FILE* createTemporary(const fs::path& file, fs::path& created, std::error_code& error) {
    static std::mt19937 names{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate = fs::path(file).concat("." + std::to_string(names()) + ".tmp");
        errno = 0;
#ifdef _WIN32
        std::FILE* f = _wfopen(candidate.c_str(), L"wbx");
#else
        std::FILE* f = std::fopen(candidate.c_str(), "wbx");
#endif
        if (f != nullptr) {
            created = candidate;
            return f;
        }
        error = lastError();
        if (error != std::errc::file_exists) return nullptr;
    }
    return nullptr;
}

}  // namespace

WriteResult writeResultsFile(const fs::path& file, const ShowRatings& ratings) {
    const std::string text = resultsFileText(ratings);

    fs::path temporary;
    std::error_code error;
    std::FILE* raw = createTemporary(file, temporary, error);
    if (raw == nullptr) return failure(error, file);

    std::unique_ptr<std::FILE, FileCloser> out(raw);
    errno = 0;
    const bool wrote = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size() &&
                       std::fflush(out.get()) == 0;
    if (!wrote) error = lastError();
    errno = 0;
    const bool closed = std::fclose(out.release()) == 0;
    if (wrote && !closed) error = lastError();
    if (!error && (!wrote || !closed)) error = std::make_error_code(std::errc::io_error);

    if (!error) fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failure(error, file);
    }
    return {true, {}};
}

}  // namespace korvax::card
