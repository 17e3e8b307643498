/*
 * Draws entries at random in proportion to their weights. The string form of get_rand does the
 * work, and the other functions feed it their weights and turn the index into an entry.
 */
#include "localserver/rules/draws.hpp"

#include "engine/core/random.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "localserver/values.hpp"

namespace nightreap::localserver {

int get_rand(const std::vector<std::string>& weights) {
    // The weights are counts, so their sum stops at the largest number rather than turning negative.
    int sum = 0;
    for (const std::string& weight : weights) sum = engine::AddToBalance(sum, intval(weight));
    for (size_t index = 0; index < weights.size(); ++index) {
        if (weights[index].empty()) continue;
        const int weight = intval(weights[index]);
        // Each step draws anew against the weight that is left. For weights 1, 2, 1 the first wins
        // with 1/4, the second with 3/4 times 2/3, which is 1/2, and the last takes the rest.
        if (weight >= engine::Random::Range(1, sum)) return static_cast<int>(index);
        sum = engine::WrapSubtract(sum, weight);
    }
    return -1;
}

int get_rand(const std::vector<int>& weights) {
    std::vector<std::string> texts;
    for (const int weight : weights) texts.push_back(engine::ToText(weight));
    return get_rand(texts);
}

std::string DrawEntry(std::string_view entries, std::string_view weights) {
    return Pieces(entries, ',')[get_rand(engine::Split(weights, ','))];
}

std::vector<std::string> DrawDistinct(std::string_view entries, std::string_view weights, int count) {
    const Pieces names(entries, ',');
    std::vector<std::string> remaining = engine::Split(weights, ',');
    std::vector<std::string> drawn;
    for (int draw = 0; draw < count; ++draw) {
        const int index = get_rand(remaining);
        if (index < 0) break;
        // Cleared instead of erased, so that the indexes still match those of the names.
        remaining[index].clear();
        if (index < names.Count() && !names[index].empty()) drawn.push_back(names[index]);
    }
    return drawn;
}

}  // namespace nightreap::localserver
