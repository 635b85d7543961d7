#include "windows/title.h"

#include "toolkit/dialogs.h"
#include "toolkit/handlers.h"
#include "toolkit/program.h"

namespace korvax::windows {

using toolkit::ControlKind;

namespace {

constexpr toolkit::Colour kRed{255, 0, 0};
constexpr toolkit::FontSpec kTitleFont{"MS Sans Serif", 24};

constexpr toolkit::ControlSpec kControls[] = {
    {.name = "Label1",
     .kind = ControlKind::Label,
     .caption = "Korvax Zuzizidu",
     .place = {1680, 240, 3495, 735},
     .colour = &kRed,
     .font = &kTitleFont},
    {.name = "cmdRun",
     .kind = ControlKind::Button,
     .caption = "Run new Card",
     .tooltip = "Run a new card",
     .place = {1680, 1320, 3135, 1095}},
    {.name = "cmdBusiness",
     .kind = ControlKind::Button,
     .caption = "Korvax Business",
     .tooltip = "Open the Business menu",
     .place = {1680, 3720, 3135, 1095}},
};
constexpr std::string_view kTabOrder[] = {"cmdRun", "cmdBusiness"};
constexpr toolkit::MenuItemSpec kFileItems[] = {{"Exit", "Exit"}};
constexpr toolkit::MenuSpec kMenus[] = {{"File", "File", kFileItems}};
constexpr toolkit::WindowSpec kSpec{"Form1",
                                    "Korvax Zuzizidu",
                                    {1980, 2610, 6585, 6000},
                                    kControls,
                                    kTabOrder,
                                    kMenus,
                                    toolkit::FrameClose::EndProgram};

}  // namespace

std::string farewellText() {
    return std::string("Thank you for playing Korvax Zuzizidu, visit ") + kMakerAddress + " for future updates!";
}

const toolkit::WindowSpec& Form1::table() { return kSpec; }

Form1::Form1(const GameSetup& setup)
    : window_(kSpec),
      season_(game::Season::resume(setup.seasonFile, setup.storylineSeed, seasonNews_)),
      cardGenerator_([this, setup] { return std::make_unique<Form2>(setup, *season_); }),
      business_([this] { return std::make_unique<frmbusiness>(*season_); }) {
    season_->onKeepFailed([](const std::string& told) { toolkit::messageBox(told, {}, toolkit::BoxIcon::Warning); });
    window_.button("cmdRun").onClick([this] { cardGenerator_.show(); });
    window_.button("cmdBusiness").onClick([this] { business_.show(); });
    window_.menuItem("Exit").onClick([this] { exitGame(); });
}

void Form1::exitGame() {
    toolkit::messageBox(farewellText());
    toolkit::endProgram();
}

std::unique_ptr<Form1> startUp(const GameSetup& setup) {
    toolkit::setFailureWording([](const std::string& failure) {
        return "Something went wrong: " + failure + "\nThe game goes on; what you booked is kept.";
    });
    toolkit::messageBox("Korvax Zuzizidu by Hollowquill", "Welcome to Korvax Zuzizidu!");
    // The name is asked for as a ritual of signing on; the game keeps no player's name. Its box
    // takes as much as the show name's: a huge paste must not freeze the greeting.
    (void)toolkit::inputBox("What is your name?", "Sign on the dotted line for Korvax!", kNameLimit);
    // The title window is not seen before both boxes are closed, so it is built only then:
    // the greeting appears sooner.
    auto title = std::make_unique<Form1>(setup);
    // What became of the season file is told before the title window shows; the game plays on.
    if (!title->seasonNews().empty()) toolkit::messageBox(title->seasonNews(), {}, toolkit::BoxIcon::Warning);
    title->window().show();
    return title;
}

}  // namespace korvax::windows
