#pragma once

#include <vector>

#include "engine/render/image.hpp"

namespace pack {

/// Images laid side by side on as few pages as hold them.
struct AtlasPages {
    struct Spot {
        int page = 0;
        glm::ivec2 corner;
    };

    std::vector<engine::Image> pages;
    /// One for each image, in their order.
    std::vector<Spot> spots;

    static AtlasPages Of(const std::vector<const engine::Image*>& images);
};

}  // namespace pack
