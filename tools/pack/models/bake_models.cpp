/*
 * Bakes models and shader names into resources. Finished model files and models built from written
 * sources both end in Publish, which writes the bytes, adds the model as a piece and declares the
 * meshes and clips that other assets may name. A built model is encoded and then decoded again, so
 * what is declared comes from the written bytes in both cases.
 */
#include "pack/models/glb_writer.hpp"
#include "pack/models/model_builder.hpp"
#include "pack/models/model_nodes.hpp"

namespace pack {
namespace {

using engine::Model;

void Publish(Packer& packer, const std::string& name, const Model& model, std::string_view glb) {
    packer.WriteResource(fmt::format("{}{}{}", Model::kFolder, name, Model::kExtension), glb);
    packer.AddPiece("models/" + name, PieceOf(model, name));
    for (const Model::Part& part : model.parts) {
        if (!part.mesh) continue;
        // The bare name stands for the model as a whole, and a model without any mesh does not
        // declare it.
        packer.Declare("mesh", name);
        packer.Declare("mesh", name + ":" + part.name);
    }
    for (const auto& clip : model.clips) packer.Declare("clip", name + ":" + clip->name);
}

void BakeModels(Packer& packer) {
    // A finished file takes the place of the written model of its name.
    const std::vector<fs::path> files = packer.Sources("models", Model::kExtension);
    packer.ForEach(files, [&](const fs::path& file) {
        const std::string glb = ReadFile(file);
        Publish(packer, file.stem(), Model::Decode(glb, file.string()), glb);
    });

    const ModelLibrary library(packer);
    // A model that is refused takes its meshes, clips and piece with it.
    const auto lost = [](const fs::path& name) {
        return std::vector<Asset>{{"mesh", name}, {"clip", name}, {"piece", "models/" + name.string()}};
    };
    packer.ForEach(
        {library.OwnModels().begin(), library.OwnModels().end()},
        [&](const fs::path& name) {
            if (std::any_of(files.begin(), files.end(), [&](const fs::path& file) { return file.stem() == name; }))
                return;
            // Building happens inside the callback, under the model's fingerprint, and the result
            // is decoded outside it, so stored and new bytes take the same path.
            const std::string glb = packer.Cached("models", library.Fingerprint(name),
                                                  [&] { return EncodeGlb(BuildModel(library, *library.Find(name))); });
            Publish(packer, name, Model::Decode(glb, name.string()), glb);
        },
        lost);
}

/// content/shaders.yaml gives resource paths to the engine's shaders.
void BakeShaders(Packer& packer) {
    const fs::path source = packer.Content() / "shaders.yaml";
    if (!fs::exists(source)) return;
    const Tree shaders = Tree::Load(source);
    for (const Tree& shader : shaders.Members()) {
        // The name is checked here because the resource holds just the text as written.
        if (!engine::ShaderNamed(shader.Text())) shader.Refuse("lit, unlit or additive");
        packer.WriteResource(shader.key + std::string(engine::kShaderExtension), shader.text);
    }
}

const Baker kModels("models", Stage::Assets, BakeModels);
const Baker kShaders("shaders", Stage::Assets, BakeShaders);

}  // namespace
}  // namespace pack
