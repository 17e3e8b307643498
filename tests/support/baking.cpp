/*
 * Prepares content in the test's folder, either from sources given as text or from the shipped
 * project. `Bake` writes the sources to `content` and runs the packer from there into `baked`,
 * while `BakeWithinBounds` does this in a child and brings the refusals back as one string.
 */
#include "support/baking.hpp"

#include <fstream>

#include "engine/io/resources.hpp"
#include "engine/text/text.hpp"
#include "pack/packer.hpp"
#include "support/bounded.hpp"
#include "support/engine_test.hpp"

namespace support {

std::vector<std::string> Bake(const std::map<std::string, std::string>& sources) {
    const pack::fs::path folder = TestFolder();
    // Sources of an earlier call would otherwise be baked along with the new ones.
    pack::fs::remove_all(folder / "content");
    for (const auto& [path, text] : sources) {
        pack::fs::create_directories((folder / "content" / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file before
        // the packer reads it.
        std::ofstream(folder / "content" / path) << text;
    }
    engine::resources::AddRoot(folder / "baked/resources");
    auto refusals = pack::Packer(folder / "content", folder / "baked").Run();
    std::erase_if(refusals, [](const std::string& refusal) { return refusal.find(".yaml:") == refusal.npos; });
    return refusals;
}

std::vector<std::string> BakeWithinBounds(const std::map<std::string, std::string>& sources) {
    // A refusal holds no NUL.
    const std::string refusals = WithinBounds([&] { return engine::Join(Bake(sources), std::string(1, '\0')); },
                                              {.time = std::chrono::seconds(30)});
    // No refusals join to an empty string, which must come back as an empty list, not as one empty
    // refusal.
    return refusals.empty() ? std::vector<std::string>() : engine::Split(refusals, '\0');
}

pack::fs::path CopyOfShippedContent() {
    const pack::fs::path folder = TestFolder();
    const pack::fs::path project = ProjectFolder();
    for (const char* made : {"content", "baked"}) pack::fs::remove_all(folder / made);
    pack::fs::copy(project / "content", folder / "content", pack::fs::copy_options::recursive);
    const pack::fs::path cache = pack::fs::path(BuildFolder()) / "pack-cache";
    pack::fs::create_directories(cache);
    for (const auto& [target, link] : {std::pair(project / "tools", "tools"), std::pair(cache, "pack-cache")}) {
        // A link from an earlier call is kept, since making it again would throw.
        if (!pack::fs::is_symlink(folder / link)) pack::fs::create_directory_symlink(target, folder / link);
    }
    return folder / "content";
}

}  // namespace support
