// The durable replace over Win32 calls. The C runtime's fopen cannot be used: MinGW's msvcrt
// ignores the exclusive-create flag, and it offers no way to flush a file to the disk. Paths
// are joined and split by hand: std::filesystem would link the run time's locales and streams.
// Symbolic links are not followed (std::filesystem never saw one on Windows either): a link
// named like the results file is replaced by the file.
#include "card/durable_file_internal.h"

#include <cerrno>
#include <string>

#include <windows.h>

namespace korvax::card {

namespace {

// The player-facing messages are chosen by the portable error values; Windows' own codes are
// mapped to them here, in one place.
std::error_code lastError() {
    const DWORD code = GetLastError();
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED: return std::make_error_code(std::errc::permission_denied);
    // Another program has the file open and shares it with no one who would replace it.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return std::make_error_code(std::errc::text_file_busy);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_DIRECTORY: return std::make_error_code(std::errc::not_a_directory);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(std::errc::filename_too_long);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
    default: return {static_cast<int>(code), std::system_category()};
    }
}

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { (void)close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept {
        (void)close();
        handle_ = other.handle_;
        other.handle_ = INVALID_HANDLE_VALUE;
        return *this;
    }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    std::error_code close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle != INVALID_HANDLE_VALUE && !CloseHandle(handle) ? lastError() : std::error_code();
    }

private:
    HANDLE handle_;
};

std::error_code writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 1u << 20 ? 1u << 20 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return lastError();
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(file) ? std::error_code() : lastError();
}

// The folder's own separator is kept: "C:\" and "shows.txt" make "C:\shows.txt".
FilePath joined(const FilePath& folder, const FilePath& name) {
    if (folder.empty() || folder.back() == L'\\' || folder.back() == L'/' || folder.back() == L':')
        return folder + name;
    return folder + L'\\' + name;
}

std::uint64_t ticks(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

void removeStaleTemporaries(const FilePath& folder, const std::string& targetName) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(joined(folder, L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto staleAge = static_cast<std::uint64_t>(std::chrono::seconds(kStaleTemporaryAge).count()) * 10'000'000u;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
        const std::string name = pathText(found.cFileName);
        if (isOwnTemporaryName(name, targetName) && ticks(now) - ticks(found.ftLastWriteTime) >= staleAge)
            DeleteFileW(joined(folder, found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// The plain "open for output": used only where no new file can be made beside the old one.
ReplaceResult writeInPlace(const FilePath& file, std::string_view bytes) {
    Handle out(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, TRUNCATE_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) return {lastError(), false, file};
    std::error_code error = writeAll(out.get(), bytes);
    const std::error_code closed = out.close();
    return {error ? error : closed, false, file};
}

// Windows refuses to replace a file that another program holds open (a spreadsheet showing
// it) with "access denied", as it refuses one the account may not write: asking for the file
// with every kind of sharing tells the two apart.
bool heldOpen(const FilePath& file) {
    HANDLE probe = CreateFileW(file.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

ReplaceResult replaceFileDurably(const FilePath& file, std::string_view bytes) {
    const FilePath named = folderOf(file);
    const FilePath folder = named.empty() ? FilePath(L".") : named;
    const std::string name = pathText(file.substr(file.find_last_of(L"\\/:") + 1));

    const DWORD folderAttributes = GetFileAttributesW(folder.c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES) {
        const std::error_code error = lastError();
        return {error, false, file, error == std::errc::no_such_file_or_directory};
    }
    if ((folderAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return {std::make_error_code(std::errc::not_a_directory), false, file};
    removeStaleTemporaries(folder, name);

    const DWORD old = GetFileAttributesW(file.c_str());
    const bool exists = old != INVALID_FILE_ATTRIBUTES;
    if (exists && (old & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {std::make_error_code(std::errc::is_a_directory), false, file};
    if (exists && (old & FILE_ATTRIBUTE_READONLY) != 0) return {{}, true, file};

    FilePath temporary;
    Handle out;
    std::error_code error;
    for (int attempt = 0; attempt < 100 && !out; ++attempt) {
        const std::string ascii = newTemporaryName();
        temporary = joined(folder, FilePath(ascii.begin(), ascii.end()));
        out = Handle(
            CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!out) error = lastError();
        if (!out && error != std::errc::file_exists) break;
    }
    if (!out) {
        if (exists && error == std::errc::permission_denied) return writeInPlace(file, bytes);
        return {error, false, file};
    }

    error = writeAll(out.get(), bytes);
    const std::error_code closed = out.close();
    if (!error) error = closed;
    // The old file's attributes (hidden, archive) carry over to the new one.
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    if (!error && exists && (old & kKept) != 0) SetFileAttributesW(temporary.c_str(), old & kKept);
    // Write-through: the call returns once the rename is on the disk.
    if (!error && !MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = lastError();
        if (error == std::errc::permission_denied && heldOpen(file))
            error = std::make_error_code(std::errc::text_file_busy);
    }
    if (error) {
        DeleteFileW(temporary.c_str());
        return {error, false, file};
    }
    return {{}, false, file};
}

}  // namespace korvax::card
