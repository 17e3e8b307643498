#pragma once

#include "engine/io/file_error.hpp"
#include "framework/singleton.hpp"

namespace engine {
class AudioClip;
class Texture;
struct Material;
struct Template;
}  // namespace engine

namespace Loomkit {

/// A picture for the UI, shown whole.
struct SpriteAsset {
    Shared<engine::Texture> texture;
};

/// A font file.
struct FontAsset {
    std::string bytes;
};

/// A bundle of the data folder that was damaged or lost and could not be copied again.
struct BundleFailure {
    /// Relative to the data folder.
    std::string file;
    std::string reason;
    /// The packaged copy is read in its place, so the game goes on.
    bool isReadInPlace = false;
    /// Why the copy could not be written, when it is read in place: the system's words and their kind.
    std::string cause;
    engine::FileError::Kind kind = engine::FileError::Kind::Other;
    /// Writing the copy, or reading it back.
    engine::FileError::Operation operation = engine::FileError::Operation::Change;
};

/// Loads assets from the bundles that the packaged-file update has copied to the device. A missing asset gives none.
/// A bundle that is damaged, or listed in the manifest but missing, is copied again from the packaged files; where
/// that fails it is logged and kept among the failures. Bundles are never unloaded.
namespace AssetBundleManager {

/// `dataPath` ends with a slash.
void Init(const std::string& dataPath, bool encyptBundle);

/// The asset's bytes, whatever they hold. They last until the engine shuts down.
const std::string* LoadTextAsset(std::string_view path);
const std::string* LoadProtoAsset(std::string_view path);

/// With `package` the asset lies in its folder's bundle, without in one of its own.
Shared<engine::Texture> LoadTexture(std::string_view path, bool package);
Shared<SpriteAsset> LoadSprite(std::string_view path, bool package);
Shared<engine::AudioClip> LoadAudioClip(std::string_view path, bool package);
/// A material is a JSON object with the optional members "shader" (a resource path), "color" and "texture".
Shared<engine::Material> LoadMaterial(std::string_view path, bool package);
Shared<FontAsset> LoadFont(std::string_view path);
Shared<const engine::Template> LoadObjectTemplate(std::string_view path);

/// Opens a scene's bundle and those it depends on.
void LoadScene(std::string_view bundleName);

/// Those of this run, oldest first.
const std::vector<BundleFailure>& Failures();

}  // namespace AssetBundleManager
}  // namespace Loomkit
