/*
 * Encodes the state of the storyline rules as a compact byte string and reads it back, checking
 * each value. StateWriter writes numbers in seven-bit groups, zigzags signed ones, and writes a
 * repeated text as a back-reference to its first appearance; StateReader undoes each step and
 * throws StateUnreadable on anything out of range. History, Storylines and ProposalGenerator each
 * write their fields in a fixed order and read them back in exactly that order, so a field added
 * on one side must be added on the other at the same place. keptState runs all three over one
 * StateWriter and restoreState reads them with one StateReader, failing on any throw or on
 * leftover bytes.
 */
#include "storyline/kept_state.h"

#include "storyline/rules_stamp.h"

namespace korvax::storyline {

const std::string_view kRulesStamp = kRulesSourcesDigest;

// Example: 300 is 0b100101100. Its low seven bits, 0x2c, go out with the high bit set as 0xac;
// then 300 >> 7 = 2 goes out as 0x02 and ends the number. Zero still writes one byte, 0x00,
// because the loop body runs once.
void StateWriter::number(std::uint64_t value) {
    // Seven bits a byte, the high bit saying another follows: most numbers here are small.
    do {
        const auto low = static_cast<char>(value & 0x7f);
        value >>= 7;
        bytes.push_back(static_cast<char>(low | (value != 0 ? 0x80 : 0)));
    } while (value != 0);
}

void StateWriter::signedNumber(std::int64_t value) {
    // Zigzag encoding: shifting left and xoring with the sign spread over all 64 bits maps 0, -1,
    // 1, -2, 2 to 0, 1, 2, 3, 4, so small negative values also take one byte.
    number((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void StateWriter::text(std::string_view value) {
    number(value.size());
    bytes.append(value);
}

void StateWriter::phrase(std::string_view value) {
    // The stored index is the table's size before this insertion, so the first phrase gets 0 and
    // is written later as 1. A 0 on the wire means a new text follows, and StateReader::phrase
    // subtracts one to undo the offset.
    const auto [at, isNew] = phrases_.try_emplace(std::string(value), phrases_.size());
    number(isNew ? 0 : at->second + 1);
    if (isNew) text(value);
}

void StateWriter::storyline(const Storyline& value) {
    kind(value.kind);
    wrestler(value.first);
    wrestler(value.second);
}

std::uint64_t StateReader::number() {
    std::uint64_t value = 0;
    // A number takes at most ten bytes (shifts 0 to 63). A byte with the high bit clear ends it,
    // and a continuation past the tenth byte throws.
    for (int shift = 0; shift < 64; shift += 7) {
        if (rest_.empty()) throw StateUnreadable("cut short");
        const auto byte = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) return value;
    }
    throw StateUnreadable("a number too long");
}

std::int64_t StateReader::signedNumber() {
    const std::uint64_t value = number();
    // Undoes the zigzag: 3 gives 3 >> 1 = 1, and its low bit 1 negates to all ones, so 1 ^ ~0 =
    // -2.
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

bool StateReader::flag() {
    const auto value = number();
    if (value > 1) throw StateUnreadable("not a flag");
    return value == 1;
}

std::string StateReader::text() {
    const std::size_t length = count();
    std::string value(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return value;
}

std::string StateReader::phrase() {
    // Place 0 means a new text follows in full; any other place n names the n-th text read so far,
    // counting from 1.
    const std::size_t place = size();
    if (place > 0) {
        if (place > phrases_.size()) throw StateUnreadable("no such text yet");
        return std::string(phrases_[place - 1]);
    }
    const std::size_t length = count();
    // This view points into the bytes given to the constructor and is kept in phrases_ and known_,
    // so those bytes must stay alive while this reader is used.
    const std::string_view value = rest_.substr(0, length);
    rest_.remove_prefix(length);
    // Each text is written once: bytes that give one twice were not written so.
    if (!known_.insert(value).second) throw StateUnreadable("a text given twice");
    phrases_.push_back(value);
    return std::string(value);
}

std::size_t StateReader::count() {
    const auto value = number();
    // Each counted item takes at least one byte, so a count above the remaining bytes cannot be
    // right. This check caps every read loop and text length by the size of the input.
    if (value > rest_.size()) throw StateUnreadable("more than the bytes hold");
    return static_cast<std::size_t>(value);
}

Wrestler StateReader::wrestler() {
    const auto index = number();
    if (index >= kWrestlers) throw StateUnreadable("no such wrestler");
    return Wrestler::at(static_cast<std::size_t>(index));
}

StorylineKind StateReader::kind() {
    const auto value = number();
    // The writer stores the enum's underlying value, so this lookup relies on kStorylineKinds
    // listing the kinds in declaration order.
    if (value >= kStorylineKinds.size()) throw StateUnreadable("no such storyline");
    return kStorylineKinds[static_cast<std::size_t>(value)];
}

Storyline StateReader::storyline() {
    const StorylineKind k = kind();
    const Wrestler first = wrestler();
    return {k, first, wrestler()};
}

namespace {

void write(StateWriter& out, const std::optional<Wrestler>& w) {
    // A presence flag comes first, then the value only when there is one; readWrestler reads it
    // back the same way.
    out.flag(w.has_value());
    if (w) out.wrestler(*w);
}

std::optional<Wrestler> readWrestler(StateReader& in) {
    if (!in.flag()) return std::nullopt;
    return in.wrestler();
}

void write(StateWriter& out, const std::optional<std::size_t>& n) {
    out.flag(n.has_value());
    if (n) out.number(*n);
}

std::optional<std::size_t> readOptional(StateReader& in) {
    if (!in.flag()) return std::nullopt;
    return in.size();
}

// Fields are written in a fixed order that readLogs must follow exactly. wins and helped carry no
// count of their own: the reader fills as many entries as a fresh log holds.
void write(StateWriter& out, const std::vector<StorylineLog>& logs) {
    out.number(logs.size());
    for (const auto& log : logs) {
        out.storyline(log.storyline);
        write(out, log.endedAfter);
        out.number(log.chapters.size());
        for (const auto& chapter : log.chapters) out.phrase(chapter);
        for (const int n : log.wins) out.signedNumber(n);
        for (const int n : log.helped) out.signedNumber(n);
        out.phrase(log.betrayal);
        out.phrase(log.outcome);
        out.number(log.startedAfter);
        out.number(log.lastChapter);
        out.number(log.nightsNow);
        out.phrase(log.cause);
        out.signedNumber(log.run);
    }
}

std::vector<StorylineLog> readLogs(StateReader& in) {
    std::vector<StorylineLog> logs;
    for (std::size_t n = in.count(); n > 0; --n) {
        auto& log =
            logs.emplace_back(StorylineLog{in.storyline(), readOptional(in), {}, {}, {}, {}, {}, 0, 0, 0, {}, 1});
        for (std::size_t chapters = in.count(); chapters > 0; --chapters) log.chapters.push_back(in.phrase());
        for (int& wins : log.wins) wins = in.integer();
        for (int& times : log.helped) times = in.integer();
        log.betrayal = in.phrase();
        log.outcome = in.phrase();
        log.startedAfter = in.size();
        log.lastChapter = in.size();
        log.nightsNow = in.size();
        log.cause = in.phrase();
        log.run = in.integer();
    }
    return logs;
}

}  // namespace

void History::write(StateWriter& out) const {
    out.number(showNames_.size());
    for (const auto& name : showNames_) out.phrase(name);
    // The call is qualified because inside a member named write, the unqualified name finds only
    // History::write; storyline:: reaches the helpers in the unnamed namespace.
    storyline::write(out, manOnTop_);
    // records_ and latestAngle_ each hold kPairs entries, so they are written without a count and
    // read back into the same fixed arrays.
    for (const auto& record : records_) {
        for (const int n : record.wins) out.signedNumber(n);
        out.number(record.meetings.size());
        for (const auto& [night, winner] : record.meetings) {
            out.number(night);
            out.signedNumber(winner);
        }
        out.number(record.acts.size());
        for (const auto& act : record.acts) {
            out.number(act.night);
            out.phrase(act.text);
            out.flag(act.hostile);
            storyline::write(out, act.actor);
            storyline::write(out, act.target);
        }
        out.flag(record.enemies);
        out.flag(record.partners);
    }
    for (const auto& angle : latestAngle_) {
        out.flag(angle.has_value());
        if (!angle) continue;
        out.storyline(angle->storyline);
        out.number(angle->night);
        out.signedNumber(angle->slot);
        out.phrase(angle->event);
        out.signedNumber(angle->rank);
        out.number(angle->id);
    }
    out.number(anglesMade_);
    for (const int n : winsOf_) out.signedNumber(n);
    out.number(lastPursuit_);
}

void History::read(StateReader& in) {
    // Grown as read, never sized by a count that garbled bytes could make huge.
    showNames_.clear();
    for (std::size_t n = in.count(); n > 0; --n) showNames_.push_back(in.phrase());
    manOnTop_ = readWrestler(in);
    for (auto& record : records_) {
        for (int& n : record.wins) n = in.integer();
        record.meetings.clear();
        for (std::size_t n = in.count(); n > 0; --n) {
            // The night goes into a local first because the order in which function arguments are
            // evaluated is unspecified; reading both inside emplace_back could swap night and
            // winner.
            const std::size_t night = in.size();
            record.meetings.emplace_back(night, in.integer());
        }
        record.acts.clear();
        for (std::size_t n = in.count(); n > 0; --n) {
            auto& act = record.acts.emplace_back();
            act.night = in.size();
            act.text = in.phrase();
            act.hostile = in.flag();
            act.actor = readWrestler(in);
            act.target = readWrestler(in);
        }
        record.enemies = in.flag();
        record.partners = in.flag();
    }
    for (auto& angle : latestAngle_) {
        if (!in.flag()) {
            angle.reset();
            continue;
        }
        const Storyline storyline = in.storyline();
        const std::size_t night = in.size();
        const int slot = in.integer();
        std::string event = in.phrase();
        const int rank = in.integer();
        angle = Angle{storyline, night, slot, std::move(event), rank, in.size()};
    }
    anglesMade_ = in.size();
    for (int& n : winsOf_) n = in.integer();
    lastPursuit_ = in.size();
}

void Storylines::write(StateWriter& out) const {
    storyline::write(out, current_);
    storyline::write(out, finished_);
    for (const bool paired : paired_) out.flag(paired);
    for (const auto& night : lastEnded_) storyline::write(out, night);
    for (const int n : ended_) out.signedNumber(n);
}

void Storylines::read(StateReader& in) {
    current_ = readLogs(in);
    finished_ = readLogs(in);
    for (bool& paired : paired_) paired = in.flag();
    for (auto& night : lastEnded_) night = readOptional(in);
    for (int& n : ended_) n = in.integer();
}

void ProposalGenerator::write(StateWriter& out) const {
    out.number(seed_);
    out.number(draws_);
    for (const auto& id : spent_) storyline::write(out, id);
    out.number(rosterOffered_.size());
    for (const auto& [pair, kind] : rosterOffered_) {
        out.number(pair);
        out.kind(kind);
    }
}

void ProposalGenerator::read(StateReader& in) {
    const auto seed = in.number();
    // The seed was written from a 32-bit value, so anything larger cannot have come from this
    // writer.
    if (seed > 0xffffffffu) throw StateUnreadable("not a seed");
    seed_ = static_cast<std::uint32_t>(seed);
    draws_ = in.number();
    for (auto& id : spent_) id = readOptional(in);
    rosterOffered_.clear();
    for (std::size_t n = in.count(); n > 0; --n) {
        const std::size_t pair = in.size();
        if (pair >= History::kPairs) throw StateUnreadable("no such pair");
        if (!rosterOffered_.emplace(pair, in.kind()).second) throw StateUnreadable("a pitch given twice");
    }
    // Each draw pitched a pair and kind from the roster, which were then kept: more draws than
    // that were never made.
    if (draws_ > 2 * rosterOffered_.size()) throw StateUnreadable("more draws than pitches");
    // Discarding the saved number of draws puts the engine back where it was: with 5 draws saved,
    // the next draw() after restoring yields the engine's sixth number, as it would have before
    // saving.
    engine_.seed(seed_);
    engine_.discard(draws_);
}

std::string keptState(const History& history, const Storylines& storylines, const ProposalGenerator& proposals) {
    StateWriter out;
    // All three share one writer, so a phrase first written by History can later be referred to by
    // Storylines or ProposalGenerator; restoreState must therefore read them with one StateReader
    // in the same order.
    history.write(out);
    storylines.write(out);
    proposals.write(out);
    return std::move(out.bytes);
}

bool restoreState(std::string_view bytes, History& history, Storylines& storylines, ProposalGenerator& proposals) {
    try {
        StateReader in(bytes);
        history.read(in);
        storylines.read(in);
        proposals.read(in);
        // Leftover bytes mean this is not a state as written, so a read that stops early still
        // fails. On false, the three objects may already hold part of the state.
        return in.done();
    } catch (const StateUnreadable&) {
        return false;
    }
}

}  // namespace korvax::storyline
