// What the platform implementations of the durable replace share.
#include "card/durable_file_internal.h"

#include <algorithm>
#include <random>

namespace korvax::card {

namespace {

constexpr std::string_view kPrefix = ".korvax-results-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kHexDigits = 16;

bool allOf(std::string_view text, bool (*test)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLowerHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string newTemporaryName() {
    // Not the ratings' generator: drawing from it would change every rating after this write.
    static std::mt19937_64 names{std::random_device{}()};
    constexpr char kDigits[] = "0123456789abcdef";
    std::string name(kPrefix);
    auto value = names();
    for (std::size_t i = 0; i < kHexDigits; ++i, value >>= 4) name += kDigits[value & 0xf];
    return name += kSuffix;
}

bool isOwnTemporaryName(std::string_view name, std::string_view targetName) {
    if (!name.ends_with(kSuffix)) return false;
    name.remove_suffix(kSuffix.size());
    if (name.starts_with(kPrefix)) {
        name.remove_prefix(kPrefix.size());
        return name.size() == kHexDigits && allOf(name, isLowerHex);
    }
    // Earlier versions of the game named theirs "<file>.<decimal number>.tmp" beside the file.
    if (!name.starts_with(targetName) || name.size() <= targetName.size() + 1) return false;
    name.remove_prefix(targetName.size());
    if (name.front() != '.') return false;
    name.remove_prefix(1);
    return name.size() <= 10 && allOf(name, isDigit);
}

}  // namespace korvax::card
