#include "game/season.h"

namespace korvax::game {

void Season::showRun(card::ShowRun show) {
    const storyline::Night night = storyline::readNight(show);
    shows_.push_back(std::move(show));
    history_.addNight(night);
    storylines_.addNight(night, history_);
    for (const auto& listener : listeners_) listener();
}

std::optional<storyline::Proposal> Season::propose() { return generator_.next(history_, storylines_); }

std::string Season::start(const storyline::Storyline& storyline) {
    std::string refusal = storylines_.start(storyline, history_);
    if (refusal.empty()) generator_.started(storyline, history_);
    return refusal;
}

std::string Season::end(int position) { return storylines_.end(position, history_); }

}  // namespace korvax::game
