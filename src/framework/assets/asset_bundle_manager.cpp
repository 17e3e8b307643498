/*
 * Finds an asset by turning its path into a bundle name, opening that bundle and looking the asset
 * up inside it. The `Load...` functions go through `Load`, which tries file suffixes and asks the
 * one `Shelf` for bundles. `Shelf` reads the manifest in `Init`, which must come first: until then
 * the data path is empty and nothing opens. A bundle is opened on first request after its
 * dependencies and stays open, so pointers to its contents remain valid. Faulty files are copied
 * again from the packaged ones, and what cannot be mended is kept as a failure.
 */
#include "framework/assets/asset_bundle_manager.hpp"

#include <algorithm>
#include <map>
#include <optional>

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

// A suffix already there is not doubled: with ".ab", both "art/ui" and "art/ui.ab" give
// "art/ui.ab".
std::string WithSuffix(std::string_view name, std::string_view suffix) {
    return SpliceString::Do(name, StringUtil::EndWith(name, suffix) ? "" : suffix);
}

class Shelf final : public Singleton<Shelf> {
public:
    void Init(const std::string& dataPath, bool encyptBundle) {
        _dataPath = dataPath;
        _offset = encyptBundle ? kLeadingBytes : 0;
        const std::string file(kManifestFile);
        // The manifest is opened with offset 0 even when the bundles have leading bytes. If it
        // cannot be read, bundles that exist in the data folder still open, but without the
        // dependencies it would have listed.
        const std::optional<engine::Bundle> bundle = OpenOrReplace(file, 0);
        if (!bundle) return;
        try {
            const std::string* manifest = bundle->Find(kManifestAsset);
            if (!manifest) throw Error("{} holds no manifest", file);
            _manifest = engine::proto::Decode<Manifest>(*manifest, file);
        } catch (const Error& error) {
            engine::LogError("{}", error.what());
        }
    }

    const std::vector<BundleFailure>& Failures() const { return failures_; }

    const engine::Bundle* LoadAssetBundle(std::string_view name) {
        const std::string key = KeyOf(name);
        if (!bundles.contains(key)) {
            // The manifest lists indirect dependencies too, so there is no need to recurse, and no cycle to fall into.
            for (const std::string& dependency : _manifest.Get(key)) Open(KeyOf(dependency));
            Open(key);
        }
        const auto bundle = bundles.find(key);
        // Null when the bundle could not be opened; callers take that as a missing asset.
        return bundle == bundles.end() ? nullptr : &bundle->second;
    }

private:
    static std::string KeyOf(std::string_view name) { return WithSuffix(engine::ToLower(name), kBundleSuffix); }

    void Open(const std::string& key) {
        if (_dataPath.empty() || bundles.contains(key) || !engine::IsContainedPath(key)) return;
        // A name that is neither on the disk nor in the manifest is an ordinary miss and leaves no
        // log or failure. `Load` relies on this, since it guesses at names while trying suffixes.
        if (!engine::FileExists(SpliceString::Do(_dataPath, key)) && !_manifest.Contains(key)) return;
        if (std::optional<engine::Bundle> bundle = OpenOrReplace(key, _offset))
            bundles.emplace(key, *std::move(bundle));
    }

    /// A bundle of the data folder that is damaged or lost is copied again from the packaged files. When that copy
    /// cannot be written, the packaged one is read where it lies, for this run.
    std::optional<engine::Bundle> OpenOrReplace(const std::string& name, uint64_t offset) {
        const std::string file = SpliceString::Do(_dataPath, name);
        const std::string packaged = SpliceString::Do(engine::StreamingAssetsPath(), "/", name);
        try {
            return Read(file, offset);
        } catch (const Error& error) {
            engine::LogWarning("{}; it is copied again from the packaged files", error.what());
        }
        // Filled in now but recorded only if the packaged file proves readable; until then
        // `isReadInPlace` is a mere assumption.
        BundleFailure copyFailure{.file = name, .isReadInPlace = true};
        try {
            // This happens when the data folder is the packaged folder, where a copy would have
            // the same source and target.
            if (file == packaged) throw Error("{} is a packaged file itself", file);
            engine::CopyFile(packaged, file);
            // The fresh copy is read back through the same checks, so a bad copy counts as a
            // failure too.
            return Read(file, offset);
        } catch (const engine::FileError& error) {
            // Only this handler fills the cause, kind and operation; for other errors they keep
            // their defaults.
            copyFailure.reason = error.what();
            copyFailure.cause = error.Cause();
            copyFailure.kind = error.kind;
            copyFailure.operation = error.operation;
        } catch (const Error& error) {
            copyFailure.reason = error.what();
        }
        try {
            engine::Bundle bundle = Read(packaged, offset);
            Fail(std::move(copyFailure));
            return bundle;
        } catch (const Error& error) {
            // With neither file readable, the reason kept is the packaged file's.
            Fail({.file = name, .reason = error.what(), .isReadInPlace = false});
            return std::nullopt;
        }
    }

    /// The leading bytes are zeros, so that a damaged one is found as well.
    static engine::Bundle Read(const std::string& file, uint64_t offset) {
        const std::string bytes = engine::ReadFile(file);
        // Cut to the file's length: with an offset of 48, a file of 20 bytes has all 20 checked
        // and an empty rest handed to `Parse`.
        const std::string_view lead = std::string_view(bytes).substr(0, std::min<uint64_t>(offset, bytes.size()));
        if (std::ranges::any_of(lead, [](char byte) { return byte != 0; })) throw Error("{} is damaged", file);
        return engine::Bundle::Parse(std::string_view(bytes).substr(lead.size()), file);
    }

    /// A bundle is tried again at each request, but its failure is told once.
    void Fail(BundleFailure failure) {
        // Matched by file name alone, so a later failure of the same file is neither logged nor
        // listed, even if its reason differs.
        if (std::ranges::any_of(failures_, [&](const auto& each) { return each.file == failure.file; })) return;
        engine::LogError("{}", failure.reason);
        failures_.push_back(std::move(failure));
    }

    Manifest _manifest;
    std::string _dataPath;
    uint64_t _offset = 0;
    // A `std::map` does not move its elements when it grows, which keeps the pointers given out by
    // `LoadAssetBundle` valid. Erasing an entry would break them.
    std::map<std::string, engine::Bundle> bundles;
    std::vector<BundleFailure> failures_;
};

/// Tries each suffix in turn.
const std::string* Load(std::string_view path, std::initializer_list<std::string_view> suffixes, bool package) {
    for (const std::string_view suffix : suffixes) {
        const std::string file = WithSuffix(path, suffix);
        // With `package`, "art/ui/icon.png" is sought in the bundle "art/ui.ab", otherwise in
        // "art/ui/icon.ab". In both its name inside is "Assets/res/art/ui/icon.png"; the bundle's
        // name is put in lower case, the asset's is not.
        const size_t cut = file.rfind(package ? '/' : '.');
        // Without a folder, or with nothing before the cut, no bundle name is left.
        if (cut == std::string::npos || cut == 0) continue;
        const engine::Bundle* bundle = Shelf::Instance().LoadAssetBundle(file.substr(0, cut));
        if (!bundle) continue;
        // A bundle that lacks this file does not end the search; the next suffix may still be
        // found.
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
    // Each call decodes a new texture, as nothing is remembered here beyond the bundle's bytes.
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
    // The material's texture is sought with the same `package` choice as the material itself.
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

// The result is dropped, since opening the bundles is the whole purpose.
void LoadScene(std::string_view bundleName) { Shelf::Instance().LoadAssetBundle(bundleName); }

const std::vector<BundleFailure>& Failures() { return Shelf::Instance().Failures(); }

}  // namespace Loomkit::AssetBundleManager
