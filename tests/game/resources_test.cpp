/*
 * Loads resources by path through the loader and shows that a path answers only to the load method
 * of its own kind.
 */
#include "engine/io/resources.hpp"

#include <gmock/gmock.h>

#include "engine/io/files.hpp"
#include "engine/render/material.hpp"
#include "framework/assets/asset_bundle_manager.hpp"
#include "game/base/resources/resource_load_manager.hpp"
#include "support/engine_test.hpp"

namespace nightreap {
namespace {

TEST(BuiltInResources, AreFoundOnlyAsTheirOwnKind) {
    const std::string picture = "Texture/Goods/null";
    // The material names the same picture that is loaded below as a sprite, so the two textures
    // can be compared. Its folder becomes a root before the first load.
    engine::WriteFile(support::TestFolder() + "/roots/rust.mat",
                      R"({"color": "ff0000", "texture": "Texture/Goods/null"})");
    engine::resources::AddRoot(support::TestFolder() + "/roots");

    const ResourceLoadManager& loader = ResourceLoadManager::Instance();
    const Shared<engine::Material> rust = loader.LoadMaterial("rust");
    EXPECT_EQ(rust->color, Color::Rgb(0xff0000));
    EXPECT_EQ(rust->texture, loader.LoadSprite(picture)->texture);
    EXPECT_FALSE(loader.LoadFont("Fonts/text")->bytes.empty());
    // These paths exist, as the loads above prove, so an empty result comes from the wrong kind
    // and not from a missing file.
    EXPECT_FALSE(loader.LoadMaterial(picture) || loader.LoadSprite("rust") || loader.LoadFont("rust"));
}

}  // namespace
}  // namespace nightreap
