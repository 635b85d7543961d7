#pragma once

#include <random>

namespace korvax::card {

// The ratings' pseudo-random values. Never seeded: every launch of the game draws the
// same sequence, on every platform, because mt19937's output is fixed by the standard.
class RatingSource {
public:
    // A value in [0, 1) with 24 random bits, exactly representable as a float.
    // std::generate_canonical<float> is avoided: some libraries let it return 1.0.
    float next();

private:
    std::mt19937 engine_;
};

// The one source the game draws from while it runs.
RatingSource& programRatingSource();

}  // namespace korvax::card
