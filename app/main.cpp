#include "card/rating_source.h"
#include "card/results_file.h"
#include "toolkit/program.h"
#include "windows/title.h"

#include <random>

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    // The ratings are never seeded; the storyline proposals differ from one game to the next.
    const auto title = korvax::windows::startUp(
        {korvax::card::defaultResultsPath(), korvax::card::programRatingSource(), std::random_device{}()});
    return program.run();
}
