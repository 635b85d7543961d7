#pragma once

// The rules' state in bytes: what a season's history, storylines and proposals have come to, so
// that a long season is not played through night by night at every launch. Only a build with the
// same rules takes it back (kRulesStamp); anything else it is given, it refuses, and the season
// is then replayed from its record as before.

#include "storyline/history.h"
#include "storyline/proposals.h"
#include "storyline/storylines.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korvax::storyline {

// A digest of the sources the rules are made of; another build's state is never trusted.
extern const std::string_view kRulesStamp;

// The bytes the rules' classes write themselves into.
class StateWriter {
public:
    void number(std::uint64_t value);
    void signedNumber(std::int64_t value);
    void flag(bool value) { number(value ? 1 : 0); }
    void text(std::string_view value);
    // A text that may come many times (a show's name, an act, a chapter): after its first, only
    // its place among those written so far.
    void phrase(std::string_view value);
    void wrestler(Wrestler value) { number(value.index()); }
    void kind(StorylineKind value) { number(static_cast<std::uint64_t>(value)); }
    void storyline(const Storyline& value);

    std::string bytes;

private:
    std::unordered_map<std::string, std::size_t> phrases_;
};

// Reads them back, checking each value as it goes: bytes cut short, or a value the rules cannot
// hold, throw StateUnreadable, and nothing read is used.
class StateReader {
public:
    explicit StateReader(std::string_view bytes) : rest_(bytes) {}

    std::uint64_t number();
    std::int64_t signedNumber();
    bool flag();
    std::string text();
    std::string phrase();
    Wrestler wrestler();
    StorylineKind kind();
    Storyline storyline();
    // A count of things still to read, each at least a byte long.
    std::size_t count();
    int integer() { return static_cast<int>(signedNumber()); }
    std::size_t size() { return static_cast<std::size_t>(number()); }
    bool done() const { return rest_.empty(); }

private:
    std::string_view rest_;
    std::vector<std::string_view> phrases_;  // within the bytes read
    std::unordered_set<std::string_view> known_;
};

struct StateUnreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole state of the rules.
std::string keptState(const History& history, const Storylines& storylines, const ProposalGenerator& proposals);
// Puts it back; false, leaving the three to be thrown away, when the bytes are not such a state.
bool restoreState(std::string_view bytes, History& history, Storylines& storylines, ProposalGenerator& proposals);

}  // namespace korvax::storyline
