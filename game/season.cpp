#include "game/season.h"

namespace korvax::game {

std::unique_ptr<Season> Season::resume(const card::FilePath& file, std::uint32_t newSeed, std::string& news) {
    SeasonFile::Opened opened = SeasonFile::open(file, newSeed);
    news = opened.news;
    auto season = std::make_unique<Season>(opened.seed);
    for (const auto& event : opened.events) {
        switch (event.kind) {
        case SeasonEvent::Kind::Show: season->showRun(event.show); break;
        case SeasonEvent::Kind::Offer: (void)season->propose(); break;
        case SeasonEvent::Kind::Start: (void)season->start(*event.storyline, event.from); break;
        case SeasonEvent::Kind::End: (void)season->end(event.position); break;
        }
    }
    // Kept from here on: what was replayed is in the file already.
    season->file_ = std::move(opened.file);
    season->path_ = file;
    return season;
}

Season::~Season() = default;

void Season::keep(const std::function<void(SeasonFile&)>& write, const std::string& what) {
    if (!file_) return;
    try {
        write(*file_);
    } catch (const sql::SqlError& error) {
        file_.reset();
        if (keepFailed_)
            keepFailed_(what + " could not be kept in " + card::pathText(path_) + " (" + error.what() +
                        "). The season before it is kept there as it was; nothing more is kept until the game "
                        "starts again.");
    }
}

void Season::showRun(card::ShowRun show) {
    const storyline::Night night = storyline::readNight(show);
    keep([&](SeasonFile& file) { file.showRun(show); }, "This card");
    shows_.push_back(std::move(show));
    history_.addNight(night);
    storylines_.addNight(night, history_);
    for (const auto& listener : listeners_) listener();
}

std::optional<storyline::Proposal> Season::propose() {
    auto proposal = generator_.next(history_, storylines_);
    keep([&](SeasonFile& file) { file.offered(proposal); }, "This proposal");
    return proposal;
}

std::string Season::start(const storyline::Storyline& storyline, StartedFrom from) {
    std::string refusal = storylines_.start(storyline, history_);
    if (!refusal.empty()) return refusal;
    generator_.started(storyline, history_);
    keep([&](SeasonFile& file) { file.started(storyline, from); }, "This storyline");
    return refusal;
}

std::string Season::end(int position) {
    std::string refusal = storylines_.end(position, history_);
    if (refusal.empty()) keep([&](SeasonFile& file) { file.ended(position); }, "The storyline's end");
    return refusal;
}

}  // namespace korvax::game
