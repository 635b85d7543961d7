// The durable replace over POSIX calls. Everything happens relative to the folder's open
// descriptor: the folder cannot change under the write, and the temporary file's short name
// keeps a path that is near the system's limit usable.
#include "card/durable_file_internal.h"

#include <cerrno>
#include <ctime>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvax::card {

namespace fs = std::filesystem;

namespace {

std::error_code errnoCode(int value = errno) { return {value, std::generic_category()}; }

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        reset();
        fd_ = other.fd_;
        other.fd_ = -1;
        return *this;
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and tells whether the close went well: a failed close can mean lost data.
    std::error_code close() {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) != 0 ? errnoCode() : std::error_code();
    }
    void reset() { (void)close(); }

private:
    int fd_;
};

std::error_code writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errnoCode();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

void removeStaleTemporaries(int folder, const std::string& targetName) {
    const int listing = ::dup(folder);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return;
    }
    const auto now = std::time(nullptr);
    const auto staleAge = std::chrono::seconds(kStaleTemporaryAge).count();
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOwnTemporaryName(entry->d_name, targetName)) continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        if (now - info.st_mtime >= staleAge) ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

// The file as the plain "open for output" writes it: emptied, then filled. Used only where no
// new file can be made beside it; a cut in the middle leaves it partial, as that open would.
ReplaceResult writeInPlace(int folder, const std::string& name, std::string_view bytes, const FilePath& target) {
    Descriptor out(::openat(folder, name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!out) return {errnoCode(), false, target};
    std::error_code error = writeAll(out.get(), bytes);
    if (!error && ::fsync(out.get()) != 0 && errno != EINVAL) error = errnoCode();
    const std::error_code closed = out.close();
    return {error ? error : closed, false, target};
}

// Follows symbolic links as opening the file would, so the player's link keeps pointing where
// it did and its target receives the results. A dangling link leads to the file it names.
std::error_code followLinks(fs::path& file) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) return {};
        const auto target = fs::read_symlink(file, error);
        if (error) return error;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

}  // namespace

ReplaceResult replaceFileDurably(const FilePath& requested, std::string_view bytes) {
    fs::path file = requested;
    if (const auto error = followLinks(file)) return {error, false, file};
    const fs::path folderPath = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();

    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        const int reason = errno;
        return {errnoCode(reason), false, file, reason == ENOENT};
    }
    removeStaleTemporaries(folder.get(), name);

    struct stat old {};
    const bool exists = ::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return {errnoCode(), false, file};
    if (exists) {
        if (S_ISDIR(old.st_mode)) return {errnoCode(EISDIR), false, file};
        // A file without any write permission was marked read-only on purpose; it is refused
        // even where the system would let this user write it (root), as Windows refuses a
        // read-only file to everybody.
        if ((old.st_mode & 0222) == 0) return {{}, true, file};
        if (::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0) {
            if (errno == EACCES || errno == EPERM) return {{}, true, file};
            if (errno == EROFS) return {errnoCode(), false, file};
        }
        // A device or a pipe cannot be renamed over without harm: it is written as it is.
        if (!S_ISREG(old.st_mode)) return writeInPlace(folder.get(), name, bytes, file);
    }

    const mode_t mode = exists ? (old.st_mode & 0777) : 0666;
    std::string temporary;
    Descriptor out;
    for (int attempt = 0; attempt < 100 && !out; ++attempt) {
        temporary = newTemporaryName();
        out = Descriptor(::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!out && errno != EEXIST) break;
    }
    if (!out) {
        const int reason = errno;
        // The player may write the file but not its folder: writing in place is what the
        // plain open would have done, so the game keeps working there, without the atomicity.
        if (exists && (reason == EACCES || reason == EPERM)) return writeInPlace(folder.get(), name, bytes, file);
        return {errnoCode(reason), false, file};
    }
    if (exists) {
        // The new file takes the old one's permission bits and, where this user may, its owner.
        ::fchmod(out.get(), mode);
        if (::geteuid() == 0 && ::fchown(out.get(), old.st_uid, old.st_gid) != 0) {
            // Only root gets here, and root may give a file away on every file system that
            // keeps owners; the ratings are written all the same.
        }
    }

    std::error_code error = writeAll(out.get(), bytes);
    if (!error && ::fsync(out.get()) != 0) error = errnoCode();
    const std::error_code closed = out.close();
    if (!error) error = closed;
    if (!error && ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) error = errnoCode();
    if (error) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return {error, false, file};
    }
    // The rename is on disk only once the folder is. The new results are in place whatever this
    // says: a file system that cannot sync a folder only weakens the guarantee, so it is no failure.
    (void)::fsync(folder.get());
    return {{}, false, file};
}

}  // namespace korvax::card
