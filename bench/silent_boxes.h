#pragma once

// A benchmark plays the game without a box on screen: every box is answered at once, OK or an
// empty name, and the results go to a folder that does not exist (the warning is answered too).

#include "toolkit/dialogs.h"

#include <filesystem>
#include <string>

struct SilentBoxes final : korvax::toolkit::DialogAnswerer {
    SilentBoxes() { korvax::toolkit::setDialogAnswerer(this); }
    ~SilentBoxes() override { korvax::toolkit::setDialogAnswerer(nullptr); }
    SilentBoxes(const SilentBoxes&) = delete;
    SilentBoxes& operator=(const SilentBoxes&) = delete;

    void message(const std::string&, const std::string&, korvax::toolkit::BoxIcon) override {}
    std::string input(const std::string&, const std::string&) override { return {}; }

    // Where the results would go: a folder the game never creates, so nothing is written.
    static std::filesystem::path resultsFile() {
        return std::filesystem::temp_directory_path() / "korvax-bench-no-such-folder" / "shows.txt";
    }
};
