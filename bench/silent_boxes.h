#pragma once

// A benchmark plays the game without a box on screen: every box is answered at once, OK or an
// empty name, and the results go to a folder that does not exist (the warning is answered too).

#include "card/file_path.h"
#include "toolkit/dialogs.h"

#include <string>

struct SilentBoxes final : korvax::toolkit::DialogAnswerer {
    SilentBoxes() { korvax::toolkit::setDialogAnswerer(this); }
    ~SilentBoxes() override { korvax::toolkit::setDialogAnswerer(nullptr); }
    SilentBoxes(const SilentBoxes&) = delete;
    SilentBoxes& operator=(const SilentBoxes&) = delete;

    void message(const std::string&, const std::string&, korvax::toolkit::BoxIcon) override {}
    std::string input(const std::string&, const std::string&) override { return {}; }
    bool question(const std::string&, const std::string&) override { return false; }

    // Where the results would go: a folder the game never creates, so nothing is written. A
    // name rather than a std::filesystem look-up, which would bring into the Windows memory
    // benchmark the C++ run time's locales that the game itself does without.
    static korvax::card::FilePath resultsFile() {
        const std::string name = "korvax-bench-no-such-folder/shows.txt";
        return {name.begin(), name.end()};
    }
};
