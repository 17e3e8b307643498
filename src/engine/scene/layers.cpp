/*
 * Turns lines such as "8 Water" into a map from name to number, and answers lookups from the map
 * parsed out of the shipped text. An unknown name gives -1, whose mask is 0, so it adds no bit to
 * a mask of several names.
 */
#include "engine/scene/layers.hpp"

#include "engine/core/single.hpp"
#include "engine/io/resources.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

struct ShippedLayers : Single<ShippedLayers> {
    LayerNames names = ParseLayerNames(resources::Read("layers", ".txt").value_or(""));
};

}  // namespace

LayerNames ParseLayerNames(std::string_view text) {
    LayerNames names;
    for (const std::string& line : SplitLines(text)) {
        const auto words = Split(line, ' ');
        const int layer = TryParseInt(words[0]).value_or(-1);
        // The mask doubles as the range check: 32, or the -1 of a word that is no number, gives 0
        // and the line is skipped. A name listed twice keeps its later number.
        if (words.size() == 2 && MaskOf(layer) != 0) names[words[1]] = layer;
    }
    return names;
}

int LayerNamed(std::string_view name) {
    const LayerNames& names = ShippedLayers::Instance().names;
    const auto found = names.find(name);
    return found == names.end() ? -1 : found->second;
}

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) mask |= MaskOf(LayerNamed(name));
    return mask;
}

}  // namespace engine
