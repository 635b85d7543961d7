#include "storyline/storylines.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace korvax::storyline;

namespace {

// A step is a start (kind, first, second) or, with an empty kind and a position, an end.
struct Step {
    Storyline start;
    int end = -1;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> refusals;  // what each step said; empty: it was done
    std::vector<std::string> current;   // the storylines afterwards, as the window lists them
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

Step start(const char* kind, const char* first, const char* second) { return {{kind, first, second}}; }
Step end(int position) { return {{}, position}; }

const char* kNoPick = "Pick a wrestler, an opponent and a storyline.";

const Case kCases[] = {
    {"OneFeud", {start("Feud", "Vexen", "JRZ")}, {""}, {"Feud: Vexen vs JRZ"}},
    {"AnAllianceJoinsWithAnd", {start("Alliance", "Dunmar Aldrecht", "Ulvar Aldrecht")}, {""},
     {"Alliance: Dunmar Aldrecht and Ulvar Aldrecht"}},
    {"MissingWrestler", {start("Feud", "", "JRZ")}, {kNoPick}, {}},
    {"MissingOpponent", {start("Feud", "Vexen", "")}, {kNoPick}, {}},
    {"MissingKind", {start("", "Vexen", "JRZ")}, {kNoPick}, {}},
    {"WithHimself", {start("Feud", "Vexen", "Vexen")}, {"Vexen cannot have a storyline with himself."}, {}},
    {"PairTaken",
     {start("Feud", "Rulf Querrow", "Edrik Colvane"), start("Alliance", "Rulf Querrow", "Edrik Colvane")},
     {"", "Rulf Querrow and Edrik Colvane already have a storyline."},
     {"Feud: Rulf Querrow vs Edrik Colvane"}},
    {"PairTakenInTheOtherOrder",
     {start("Feud", "Rulf Querrow", "Edrik Colvane"), start("Title pursuit", "Edrik Colvane", "Rulf Querrow")},
     {"", "Edrik Colvane and Rulf Querrow already have a storyline."},
     {"Feud: Rulf Querrow vs Edrik Colvane"}},
    {"SharingOneWrestlerIsFine",
     {start("Feud", "Vexen", "JRZ"), start("Feud", "Vexen", "Wrenfold")}, {"", ""},
     {"Feud: Vexen vs JRZ", "Feud: Vexen vs Wrenfold"}},
    {"EndingFreesThePair",
     {start("Feud", "Vexen", "JRZ"), start("Alliance", "Wrenfold", "JRZ"), end(0), start("Title pursuit", "JRZ", "Vexen")},
     {"", "", "", ""},
     {"Alliance: Wrenfold and JRZ", "Title pursuit: JRZ vs Vexen"}},
    {"EndingNothing", {end(-1), start("Feud", "Vexen", "JRZ"), end(1)},
     {"Pick a storyline to end.", "", "Pick a storyline to end."}, {"Feud: Vexen vs JRZ"}},
};

class StorylineRules : public ::testing::TestWithParam<Case> {};

TEST_P(StorylineRules, StartAndEndAsThePromoterMay) {
    Storylines storylines;
    std::vector<std::string> said;
    for (const auto& step : GetParam().steps)
        said.push_back(step.start.kind.empty() && step.start.first.empty() ? storylines.end(step.end)
                                                                          : storylines.start(step.start));
    EXPECT_EQ(said, GetParam().refusals);
    std::vector<std::string> listed;
    for (const auto& storyline : storylines.current()) listed.push_back(describe(storyline));
    EXPECT_EQ(listed, GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(Cases, StorylineRules, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
