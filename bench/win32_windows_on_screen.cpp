// The game with every window on screen at once under Win32, and what that costs in memory: its
// peak working set, printed in bytes. The floor beside it is win32_empty_windows.cpp.
#include "card/rating_source.h"
#include "silent_boxes.h"
#include "toolkit/program.h"
#include "toolkit/testing/driver.h"
#include "windows/title.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    SilentBoxes silent;
    korvax::card::RatingSource source;
    const auto title = korvax::windows::startUp({SilentBoxes::resultsFile(), source});
    // Every window of the game on screen, the card generator's report printed on it.
    auto& generator = title->cardGenerator().show();
    korvax::toolkit::testing::click(generator.window(), "cmdset6");
    korvax::toolkit::testing::click(generator.window(), "cmdRunCard");
    auto& business = title->business().show();
    business.meeting().show();
    korvax::toolkit::testing::click(business.meeting().get()->window(), "cmdstart");
    business.storylines().show();
    for (int round = 0; round < 20; ++round) korvax::toolkit::testing::settle();
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
    std::printf("%llu\n", static_cast<unsigned long long>(memory.PeakWorkingSetSize));
    return 0;
}
