#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

namespace fs = std::filesystem;

/// Where something stands in the content.
struct Place {
    std::string file;
    int line = 0;
};

/// Content that the packer refuses: "file:line: reason".
class ContentError : public std::runtime_error {
public:
    /// A source that cannot be read or parsed at all is `Unreadable`: nothing that it holds is known. One that is
    /// `Following` follows only from another refusal: it stops its work, but only the other is told.
    enum class Kind { Rule, Unreadable, Following };

    ContentError(const Place& place, std::string_view reason, Kind kind = Kind::Rule);

    Place place;
    std::string reason;
    Kind kind;
};

std::string ReadFile(const fs::path& file);
/// A text source, without the byte-order mark that some editors write before UTF-8.
std::string ReadText(const fs::path& file);

/// An asset, such as ("template", "Prefab/HUD/Bag").
struct Asset {
    std::string kind;
    std::string name;
};

/// One run of the packer, as the bakers see it. Its functions may be called from several threads.
class Packer {
public:
    /// With `shipped`, the content is a set of test fixtures that may use the shipped pieces and assets.
    Packer(fs::path content, fs::path baked, const Packer* shipped = nullptr);
    ~Packer();

    const fs::path& Content() const;
    const fs::path& Baked() const;
    const Packer* Shipped() const;

    /// The files with that extension below a content folder, sorted; none when the folder is absent.
    std::vector<fs::path> Sources(std::string_view folder, std::string_view extension) const;
    /// "Prefab/HUD/Bag" for content/templates/Prefab/HUD/Bag.yaml and the folder "templates".
    std::string NameOf(const fs::path& source, std::string_view folder) const;

    /// Writes baked/PATH unless it holds those bytes already. What no baker wrote is deleted after the run.
    void Write(const fs::path& path, std::string_view bytes);
    /// Writes the built-in resource baked/resources/PATH.
    void WriteResource(std::string_view path, std::string_view bytes);
    /// What was written so far below a baked folder, relative to baked/.
    std::vector<fs::path> Written(std::string_view folder) const;

    /// The result of slow work, kept between runs for as long as `input` and the sources of tools/pack/TOOL stay the
    /// same. `input` must hold everything that the result depends on.
    std::string Cached(std::string_view tool, std::string_view input, const std::function<std::string()>& work);

    /// Says that an asset exists: ("sprite", "btn_close"), ("template", "Prefab/HUD/Bag"), ("text", "OK"), ...
    void Declare(std::string_view kind, std::string_view name);
    /// What the refusal of a missing asset adds to its reason.
    struct Hint {
        /// What is missing, and where it goes.
        std::string text;
        /// The assets of the kind whose names begin so are named as what there is instead.
        std::string alike;
        /// The asset that holds this one, as a level holds its doors: while that is missing, this one is not refused
        /// as well, since the refusal of the holder says what to mend.
        Asset holder;
    };
    /// Asks for an asset; all are checked when the last baker has run. An empty name asks for nothing. The refusal
    /// names the `field` that asks for it, if any.
    void Require(std::string_view kind, std::string_view name, const Place& place, std::string_view field = {},
                 const Hint& hint = {});
    bool Has(std::string_view kind, std::string_view name) const;
    /// Whether work that was refused would have declared it.
    bool IsLost(const Asset& asset) const;

    /// Offers a generated node tree, as YAML text, for `use: NAME` in templates (a model's bones, say).
    void AddPiece(std::string_view name, std::string yaml);
    const std::string* GeneratedPiece(const std::string& name) const;

    /// Runs the work, and says whether it was done. A failure is reported and fails the run, but the other sources
    /// are still tried. What the work would have declared (`lost`; with no name, every asset of its kind; a model's
    /// name, its meshes and clips too) is then refused with it: whatever asks for it is not refused as well.
    bool Try(const Place& place, const std::function<void()>& work, const std::vector<Asset>& lost = {});
    /// Whether every source tried so far could be read. When one could not, whatever refers to what it holds would
    /// be refused for nothing, and would bury the one refusal that matters: the run tells only the sources that it
    /// could not read, and every other check waits for a run that reads them.
    bool ReadAll() const;
    /// What a source would have declared, for `Try`.
    using Losses = std::function<std::vector<Asset>(const fs::path& source)>;
    /// `Try` for each source, side by side.
    void ForEach(const std::vector<fs::path>& sources, const std::function<void(const fs::path&)>& work,
                 const Losses& lost = {});

    /// Runs every baker, and answers with the refusals.
    std::vector<std::string> Run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// When a baker runs.
enum class Stage { Assets, Tables, Templates, Bundles };

/// Registers one kind of baking: `const pack::Baker kSounds("sounds", pack::Stage::Assets, BakeSounds);`.
struct Baker {
    Baker(std::string_view name, Stage stage, void (*bake)(Packer&));
};

}  // namespace pack
