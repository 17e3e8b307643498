/*
 * Reads a sheet of drawings from SVG text and renders each drawing to an image with straight
 * alpha. Parse goes over the text twice: GLib's markup parser collects the attributes of the root
 * and its groups, which DrawingOf checks and turns into drawings, and a plain search cuts out the
 * body between the root's tags. Render then wraps that body in a small document for each drawing,
 * has librsvg draw it on a cairo surface, and converts the pixels.
 */
#include "pack/sprites/svg_sheet.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace pack {
namespace {

using engine::Color32;
using engine::Image;
using Attributes = std::map<std::string, std::string>;

/// What an atlas page has room for.
constexpr int kLargestSide = 2040;

// The deleter is a type that converts to the function `Free`, so the pointer carries no state for
// it, and null is never passed to it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Takes ownership of `error`, which must not be null. The message is copied into the result before
// the temporary frees it.
std::string TakeMessage(GError* error) { return Owned<GError, g_error_free>(error)->message; }

/// Reads the attributes of the root and of the groups right below it.
struct Outline {
    struct Group {
        Attributes attributes;
        int line = 0;
    };

    Attributes root;
    std::vector<Group> groups;
    int depth = 0;

    static void Open(GMarkupParseContext* context, const char* element, const char** names, const char** values,
                     void* data, GError**) {
        auto& self = *static_cast<Outline*>(data);
        Group group;
        for (; *names; ++names, ++values) group.attributes[*names] = *values;
        g_markup_parse_context_get_position(context, &group.line, nullptr);
        // `depth` counts the elements open around this one, so it is raised only after both
        // checks. In <svg><g id="a"><g id="b"/></g></svg>, "a" is met at depth 1 and kept, while
        // "b" is met at depth 2 and passed over.
        if (self.depth == 0) self.root = group.attributes;
        if (self.depth == 1 && std::string_view(element) == "g") self.groups.push_back(group);
        ++self.depth;
    }

    static void Close(GMarkupParseContext*, const char*, void* data, GError**) { --static_cast<Outline*>(data)->depth; }

    static Outline Of(const std::string& file, const std::string& text) {
        Outline outline;
        const GMarkupParser parser{Open, Close};
        const Owned<GMarkupParseContext, g_markup_parse_context_free> context(
            g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &outline, nullptr));
        GError* error = nullptr;
        // Both calls are needed: an element that is still open when the text runs out shows only
        // at the end of the parse.
        if (!g_markup_parse_context_parse(context.get(), text.data(), gssize(text.size()), &error) ||
            !g_markup_parse_context_end_parse(context.get(), &error)) {
            int line = 0;
            g_markup_parse_context_get_position(context.get(), &line, nullptr);
            throw ContentError({file, line}, TakeMessage(error));
        }
        return outline;
    }
};

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words = engine::Split(text, ' ');
    // Spaces in a row or at either end must not count as words.
    std::erase(words, "");
    return words;
}

/// One number stands for all, two for each pair.
glm::ivec4 NumbersOf(const std::string& text) {
    const std::vector<std::string> words = WordsOf(text);
    if (words.size() == 3 || words.size() > 4) throw engine::Error("\"{}\" is not one, two or four numbers", text);
    glm::ivec4 numbers;
    // The words repeat in turn: "6" gives 6 6 6 6 and "8 4" gives 8 4 8 4. As a border, the first
    // two are the near sides in x and y, and the last two the far sides.
    for (int i = 0; i < 4 && !words.empty(); ++i) numbers[i] = engine::ParseInt(words[i % words.size()]);
    return numbers;
}

// Takes the attributes by value, since looking up an absent one with [] adds it empty. For the
// same reason data-scale is tested with `contains` before it is read.
Drawing DrawingOf(Attributes attributes, const Place& place) try {
    // The id goes first, because DocumentOf refers to the drawing by its first name.
    Drawing drawing{WordsOf(attributes["id"] + " " + attributes["data-also"]), place,
                    NumbersOf(attributes["data-size"]), NumbersOf(attributes["data-border"])};
    if (attributes.contains("data-scale")) drawing.scale = engine::ParseFloat(attributes["data-scale"]);
    drawing.finish = attributes["data-finish"];

    if (attributes["id"].empty()) throw engine::Error("a drawing needs an id");
    for (int axis = 0; axis < 2; ++axis) {
        const float pixels = float(drawing.size[axis]) * drawing.scale;
        // Written as a negated range so that a scale that is not a number is refused too, as every
        // comparison with it is false. The limit leaves room for the atlas margin: 2040 + 2 * 2 =
        // 2044, within a page side of 2048.
        if (!(pixels >= 1 && pixels <= kLargestSide) || drawing.size[axis] <= 0 || drawing.size[axis] > kLargestSide) {
            throw engine::Error("data-size must give from 1 to {} pixels a side", kLargestSide);
        }
        const int near = drawing.border[axis], far = drawing.border[axis + 2];
        // At least one unit must remain: with a size of 20, borders of 10 and 9 pass, but 10 and
        // 10 do not.
        if (near < 0 || far < 0 || near + far >= drawing.size[axis]) throw engine::Error("the border leaves no middle");
    }
    return drawing;
} catch (const engine::Error& error) {
    throw ContentError(place, error.what());
}

/// Clear pixels take the colour of their neighbours, or filtering would draw a dark seam round every shape.
void SpreadColors(Image& image) {
    const Image source = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (source.At(x, y).a > 0) continue;
            Color32 strongest{0, 0, 0, 0};
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
                    if (source.At(column, row).a > strongest.a) strongest = source.At(column, row);
                }
            }
            // Alpha stays 0, so the shape looks the same. Colour travels one pixel only, since a
            // clear pixel never beats `strongest`, which starts at alpha 0; with no visible
            // neighbour the result is clear black.
            image.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

Image ImageOf(cairo_surface_t* surface) {
    // Cairo may still hold drawing back, so it must be flushed before its pixels are read
    // directly.
    cairo_surface_flush(surface);
    Image image = Image::Filled(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {});
    for (int y = 0; y < image.height; ++y) {
        // The stride is in bytes and may exceed the width of a row, so each row is found from it.
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            ptrdiff_t(y) * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < image.width; ++x) {
            const uint32_t pixel = row[x], alpha = pixel >> 24;
            const auto straight = [&](int shift) {
                // Cairo stores colours multiplied by alpha; this divides it out, rounding to
                // nearest. With alpha 128, a stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0
                // would divide by zero, and the cap keeps the result within a byte.
                return uint8_t(alpha ? std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255u) : 0);
            };
            image.At(x, y) = {straight(16), straight(8), straight(0), uint8_t(alpha)};
        }
    }
    SpreadColors(image);
    return image;
}

/// A document of just that drawing. Its size is the drawing's own, since filters cost by the size of the document.
std::string DocumentOf(const Drawing& drawing, const std::string& definitions, const std::string& body) {
    const std::string filter = drawing.finish.empty() ? "none" : fmt::format("url(#{})", drawing.finish);
    // The body stands in <defs>, where nothing is drawn by itself, so only the drawing that <use>
    // names appears. The finish is the id of a filter, sought in the body or the definitions.
    // Without preserveAspectRatio="none", a pixel size of slightly different proportions would
    // leave empty strips.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none">)"
                       R"(<defs>{}{}</defs><g filter="{}"><use href="#{}"/></g></svg>)",
                       drawing.size.x, drawing.size.y, body, definitions, filter, drawing.names.front());
}

Image RenderDocument(const std::string& document, const Drawing& drawing) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!handle) throw ContentError(drawing.place, TakeMessage(error));

    const glm::ivec2 pixels = drawing.Pixels();
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, double(pixels.x), double(pixels.y)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        throw ContentError(drawing.place, TakeMessage(error));
    }
    return ImageOf(surface.get());
}

}  // namespace

SvgSheet SvgSheet::Parse(const std::string& file, const std::string& text) {
    Outline outline = Outline::Of(file, text);
    // With no "<svg" the first search gives npos, which carries through to `opening` and is
    // refused below. The last "</svg>" is taken, so that an <svg> nested in the body stays whole.
    const size_t opening = text.find('>', text.find("<svg")), closing = text.rfind("</svg>");
    if (closing == std::string::npos || opening >= closing) throw ContentError({file, 1}, "no <svg> element");

    SvgSheet sheet{.body = text.substr(opening + 1, closing - opening - 1)};
    // Otherwise a group without an id would inherit the root's instead of being refused.
    outline.root.erase("id");
    for (Outline::Group& group : outline.groups) {
        // `insert` leaves keys that are present alone, so the root only supplies defaults: with
        // data-scale 2 on the root and 1 on a group, that group keeps 1.
        group.attributes.insert(outline.root.begin(), outline.root.end());
        sheet.drawings.push_back(DrawingOf(group.attributes, {file, group.line}));
    }
    return sheet;
}

// Images come in the order of `drawings`, which RenderSheet relies on to tell their pixels apart.
std::vector<Image> SvgSheet::Render(const std::string& definitions) const {
    std::vector<Image> images;
    for (const Drawing& drawing : drawings) {
        images.push_back(RenderDocument(DocumentOf(drawing, definitions, body), drawing));
    }
    return images;
}

}  // namespace pack
