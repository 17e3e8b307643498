/*
 * Renders SVG sheets and writes them in two ways: drawings under sprites/atlas are packed onto
 * shared pages with an index, while those under kTextureFolder become PNGs of their own. Both ways
 * start from RenderFolder, which gathers the shared definitions once and renders each sheet with
 * them. Names pass through DeclareOnce before the output that uses them is written.
 */
#include "engine/ui/drawing/atlas.hpp"
#include "pack/sprites/atlas_builder.hpp"
#include "pack/sprites/svg_sheet.hpp"

namespace pack {
namespace {

using engine::Image;
using engine::ui::Atlas;

constexpr std::string_view kTool = "sprites";

struct Art {
    Drawing drawing;
    Image image;
};

using ArtBySource = std::map<fs::path, std::vector<Art>>;

std::string_view BytesOf(const Image& image) {
    return {reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(engine::Color32)};
}

/// A mistake anywhere in a sheet loses every drawing that it holds, as a sheet that cannot be read would.
SvgSheet ReadSheet(const fs::path& source, const std::string& text) try {
    return SvgSheet::Parse(source, text);
} catch (ContentError& error) {
    error.kind = ContentError::Kind::Unreadable;
    throw;
}

// The call within goes to the packer that Shipped gives, and so on until one has none, so the
// definitions of shipped packers come before this one's own.
std::string Definitions(const Packer& packer) {
    std::string definitions = packer.Shipped() ? Definitions(*packer.Shipped()) : "";
    for (const fs::path& source : packer.Sources("sprites/defs", ".svg")) {
        definitions += ReadSheet(source, ReadText(source)).body;
    }
    return definitions;
}

std::vector<Art> RenderSheet(Packer& packer, const fs::path& source, const std::string& definitions) {
    const std::string text = ReadText(source);
    const SvgSheet sheet = ReadSheet(source, text);
    // The input joins the definitions and the sheet's text, since a change to either can change
    // the pixels. Only pixels come back from here: names, sizes and borders are taken from
    // `sheet`, which is parsed on each run.
    const std::string pixels = packer.Cached(kTool, definitions + text, [&] {
        std::string all;
        for (const Image& image : sheet.Render(definitions)) all += BytesOf(image);
        return all;
    });

    std::vector<Art> art;
    std::string_view rest = pixels;
    for (const Drawing& drawing : sheet.drawings) {
        Image image = Image::Filled(drawing.Pixels().x, drawing.Pixels().y, {});
        // The pixels stand end to end with no sizes between them, so drawings must be taken in the
        // order in which Render gave them. `copy` returns how much it took, and that much is
        // dropped: after a drawing of 10 by 10, the next begins 100 pixels on.
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(image.pixels.data()), BytesOf(image).size()));
        art.push_back({drawing, std::move(image)});
    }
    return art;
}

ArtBySource RenderFolder(Packer& packer, std::string_view folder) {
    const std::string definitions = Definitions(packer);
    const std::vector<fs::path> sources = packer.Sources(folder, ".svg");
    ArtBySource art;
    // Every entry is made beforehand, so that the tasks only look up their own and never change
    // the map itself. Its order by path also keeps the atlas layout independent of which sheet is
    // finished first.
    for (const fs::path& source : sources) art[source];
    packer.ForEach(sources, [&](const fs::path& source) { art.at(source) = RenderSheet(packer, source, definitions); });
    return art;
}

void WritePng(Packer& packer, const std::string& path, const Image& image) {
    // The width is part of the input because the same bytes could be 2 by 8 or 4 by 4 pixels; the
    // height follows from the width and the bytes.
    const std::string input = std::to_string(image.width).append(" ").append(BytesOf(image));
    packer.WriteResource(path + ".png", packer.Cached(kTool, input, [&] { return image.EncodePng(); }));
}

void DeclareOnce(Packer& packer, std::string_view kind, const std::string& name, const Place& place) {
    packer.Try(place, [&] {
        if (packer.Has(kind, name)) throw ContentError(place, fmt::format("there is another {} \"{}\"", kind, name));
        packer.Declare(kind, name);
    });
}

void BakeAtlas(Packer& packer) {
    const ArtBySource sheets = RenderFolder(packer, "sprites/atlas");
    std::vector<const Drawing*> drawings;
    std::vector<const Image*> images;
    for (const auto& [source, sheet] : sheets) {
        for (const Art& art : sheet) {
            // These pointers lead into `sheets`, which must stay unchanged while they are used.
            // Both lists and atlas.spots share one index.
            drawings.push_back(&art.drawing);
            images.push_back(&art.image);
        }
    }
    if (drawings.empty()) return;

    const AtlasPages atlas = AtlasPages::Of(images);
    std::string index;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const Drawing& drawing = *drawings[i];
        const auto [page, corner] = atlas.spots[i];
        // A further name costs only an index entry, as all names of a drawing share its spot.
        for (const std::string& name : drawing.names) {
            DeclareOnce(packer, "sprite", name, drawing.place);
            index +=
                engine::ui::AtlasEntry{name, page, corner, drawing.Pixels(), drawing.size, drawing.border}.Encode();
        }
    }
    packer.WriteResource(fmt::format("{}{}", Atlas::kIndexPath, Atlas::kIndexExtension), index);
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        WritePng(packer, Atlas::PagePath(int(page)), atlas.pages[page]);
    }
}

void BakeTextures(Packer& packer) {
    for (const auto& [source, sheet] : RenderFolder(packer, kTextureFolder)) {
        // Only the folders in the sheet's name count: if NameOf gives "ui/panel", a drawing named
        // "frame" becomes "Texture/ui/frame".
        const fs::path folder = "Texture" / fs::path(packer.NameOf(source, kTextureFolder)).parent_path();
        for (const Art& art : sheet) {
            for (const std::string& name : art.drawing.names) {
                DeclareOnce(packer, "texture", folder / name, art.drawing.place);
                WritePng(packer, folder / name, art.image);
            }
        }
    }
}

const Baker kAtlas("atlas", Stage::Assets, BakeAtlas);
const Baker kTextures("textures", Stage::Assets, BakeTextures);

}  // namespace
}  // namespace pack
