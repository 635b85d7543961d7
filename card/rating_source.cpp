/*
 * Turns the engine's 32-bit outputs into floats in [0, 1), and keeps one shared source for the
 * program.
 */
#include "card/rating_source.h"

namespace korvax::card {

float RatingSource::next() {
    constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
    // Only the top 24 bits are kept. The largest result, (2^24-1)/2^24, stays below 1.
    const auto bits = static_cast<std::uint32_t>(engine_()) >> 8;
    return static_cast<float>(bits) * kTwoToMinus24;
}

RatingSource& programRatingSource() {
    static RatingSource source;
    return source;
}

}  // namespace korvax::card
