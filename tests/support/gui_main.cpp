// The main of every test that drives the game's windows: the toolkit's program first, as the
// game's own main makes it, then the tests.
#include "toolkit/program.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
