#include "framework/assets/asset_bundle_manager.hpp"

#include <map>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/data/bundle.hpp"
#include "engine/data/proto.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/template.hpp"
#include "engine/text/text.hpp"
#include "framework/assets/bundle_layout.hpp"
#include "framework/assets/material_file.hpp"
#include "framework/utils/splice_string.hpp"
#include "framework/utils/string_util.hpp"

namespace Loomkit::AssetBundleManager {
namespace {

using namespace BundleLayout;

std::string WithSuffix(std::string_view name, std::string_view suffix) {
    return SpliceString::Do(name, StringUtil::EndWith(name, suffix) ? "" : suffix);
}

class Shelf final : public Singleton<Shelf> {
public:
    void Init(const std::string& dataPath, bool encyptBundle) {
        _dataPath = dataPath;
        _offset = encyptBundle ? kLeadingBytes : 0;
        try {
            const std::string file = SpliceString::Do(_dataPath, kManifestFile);
            const engine::Bundle bundle = engine::Bundle::Open(file);
            const std::string* manifest = bundle.Find(kManifestAsset);
            if (!manifest) throw Error("{} holds no manifest", file);
            _manifest = engine::proto::Decode<Manifest>(*manifest, file);
        } catch (const Error& error) {
            engine::LogError("{}", error.what());
        }
    }

    const engine::Bundle* LoadAssetBundle(std::string_view name) {
        const std::string key = KeyOf(name);
        if (!bundles.contains(key)) {
            // The manifest lists indirect dependencies too, so there is no need to recurse, and no cycle to fall into.
            for (const std::string& dependency : _manifest.Get(key)) Open(KeyOf(dependency));
            Open(key);
        }
        const auto bundle = bundles.find(key);
        return bundle == bundles.end() ? nullptr : &bundle->second;
    }

private:
    static std::string KeyOf(std::string_view name) { return WithSuffix(engine::ToLower(name), kBundleSuffix); }

    void Open(const std::string& key) {
        if (_dataPath.empty() || bundles.contains(key) || !engine::IsContainedPath(key)) return;
        const std::string file = SpliceString::Do(_dataPath, key);
        if (!engine::FileExists(file) && !_manifest.Contains(key)) return;
        try {
            bundles.emplace(key, engine::Bundle::Open(file, _offset));
        } catch (const Error& error) {
            engine::LogOnce(engine::LogLevel::Error, error.what());
        }
    }

    Manifest _manifest;
    std::string _dataPath;
    uint64_t _offset = 0;
    std::map<std::string, engine::Bundle> bundles;
};

/// Tries each suffix in turn.
const std::string* Load(std::string_view path, std::initializer_list<std::string_view> suffixes, bool package) {
    for (const std::string_view suffix : suffixes) {
        const std::string file = WithSuffix(path, suffix);
        const size_t cut = file.rfind(package ? '/' : '.');
        if (cut == std::string::npos || cut == 0) continue;
        const engine::Bundle* bundle = Shelf::Instance().LoadAssetBundle(file.substr(0, cut));
        if (!bundle) continue;
        if (const std::string* bytes = bundle->Find(SpliceString::Do(kAssetPrefix, file))) return bytes;
    }
    return nullptr;
}

}  // namespace

void Init(const std::string& dataPath, bool encyptBundle) { Shelf::Instance().Init(dataPath, encyptBundle); }

const std::string* LoadTextAsset(std::string_view path) { return Load(path, {".json", ".txt"}, true); }
const std::string* LoadProtoAsset(std::string_view path) { return Load(path, {".bytes"}, true); }

Shared<engine::Texture> LoadTexture(std::string_view path, bool package) {
    const std::string* bytes = Load(path, {".png", ".jpg"}, package);
    return bytes ? Make<engine::Texture>(engine::Image::Decode(*bytes, path)) : nullptr;
}

Shared<SpriteAsset> LoadSprite(std::string_view path, bool package) {
    const Shared<engine::Texture> texture = LoadTexture(path, package);
    return texture ? Make<SpriteAsset>(SpriteAsset{texture}) : nullptr;
}

Shared<engine::AudioClip> LoadAudioClip(std::string_view path, bool package) {
    const std::string* bytes = Load(path, {".mp3"}, package);
    return bytes ? engine::AudioClip::FromBytes(path, *bytes) : nullptr;
}

Shared<engine::Material> LoadMaterial(std::string_view path, bool package) {
    const std::string* bytes = Load(path, {kMaterialSuffix}, package);
    if (!bytes) return {};
    return DecodeMaterial(*bytes, path, [package](std::string_view texture) { return LoadTexture(texture, package); });
}

Shared<FontAsset> LoadFont(std::string_view path) {
    const std::string* bytes = Load(path, {".ttf", ".otf"}, false);
    return bytes ? Make<FontAsset>(FontAsset{*bytes}) : nullptr;
}

Shared<const engine::Template> LoadObjectTemplate(std::string_view path) {
    const std::string* bytes = Load(path, {".prefab"}, false);
    return bytes ? Make<engine::Template>(engine::Template::Decode(*bytes, path)) : nullptr;
}

void LoadScene(std::string_view bundleName) { Shelf::Instance().LoadAssetBundle(bundleName); }

}  // namespace Loomkit::AssetBundleManager
