#include "card/rating_source.h"
#include "card/results_file.h"
#include "game/season_file.h"
#include "toolkit/program.h"
#include "windows/title.h"

#include <random>

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    // The ratings are never seeded; the storyline proposals of a new season differ from one
    // season to the next, and a season kept goes on with its own.
    const auto title =
        korvax::windows::startUp({korvax::card::defaultResultsPath(), korvax::card::programRatingSource(),
                                  std::random_device{}(), korvax::game::defaultSeasonPath()});
    return program.run();
}
