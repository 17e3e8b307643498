/*
 * Makes all draws from one shared source. `Next` yields a fraction, taken from the set-aside copy
 * if there is one, else from the replacement, else from the generator; `Range` and `Value` scale
 * or round it.
 */
#include "engine/core/random.hpp"

#include <optional>
#include <random>

#include "engine/core/single.hpp"

namespace engine {
namespace {

struct Source : Single<Source> {
    // The standard fixes this generator's numbers but not its distributions', so fractions are made here.
    std::mt19937_64 generator{std::random_device{}()};
    std::function<double()> replacement;
    std::optional<std::mt19937_64> aside;

    double Next() {
        // The shift keeps 53 bits, as many as a double holds exactly, so the fraction stays below
        // 1.
        if (aside) return static_cast<double>((*aside)() >> 11) * 0x1p-53;
        return replacement ? replacement() : static_cast<double>(generator() >> 11) * 0x1p-53;
    }
};

}  // namespace

int Random::Range(int from, int to) {
    if (from == to) return from;
    if (from > to) std::swap(from, to);
    // In 64 bits, since the distance between two ints can overflow an int. Range(3, 7) has span 4,
    // so a draw of 0.99 gives 3 + 3 = 6.
    const int64_t span = int64_t{to} - from;
    return static_cast<int>(from + std::min(static_cast<int64_t>(Source::Instance().Next() * span), span - 1));
}

float Random::Range(float from, float to) { return from + (to - from) * Value(); }
// Rounding to float can reach 1, so the result is capped at the largest float below it.
float Random::Value() { return std::min(static_cast<float>(Source::Instance().Next()), 1 - 0x1p-24f); }
void Random::Seed(uint64_t seed) { Source::Instance().generator.seed(seed); }
void Random::Replace(std::function<double()> source) { Source::Instance().replacement = std::move(source); }

RandomAside::RandomAside() { Source::Instance().aside.emplace(Source::Instance().generator); }
RandomAside::~RandomAside() { Source::Instance().aside.reset(); }

}  // namespace engine
