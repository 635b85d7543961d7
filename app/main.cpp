#include "card/rating_source.h"
#include "card/results_file.h"
#include "toolkit/program.h"
#include "windows/title.h"

int main(int argc, char* argv[]) {
    korvax::toolkit::Program program(argc, argv, {"korvax-zuzizidu", "Korvax Zuzizidu"});
    const auto title = korvax::windows::startUp({korvax::card::defaultResultsPath(), korvax::card::programRatingSource()});
    return program.run();
}
