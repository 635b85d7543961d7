#pragma once

#include <filesystem>
#include <string>

#ifdef __linux__
#include <sys/mount.h>
#endif

// A small tmpfs over a folder, so a disk can really be full or read-only; unmounted however the
// test ends. Mounting needs root on Linux, and no test can mount one on Windows: mounted() says
// whether there is one, and the tests that need it skip without.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder, std::string size = "16k")
        : folder_(folder), size_("size=" + std::move(size)) {
#ifdef __linux__
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, size_.c_str()) == 0;
#endif
    }
    ~SmallDisk() {
#ifdef __linux__
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
#ifdef __linux__
        return mounted_ && ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, size_.c_str()) == 0;
#else
        return false;
#endif
    }

private:
    std::filesystem::path folder_;
    std::string size_;
    bool mounted_ = false;
};
