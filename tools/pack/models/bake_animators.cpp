/*
 * Turns YAML files of animator controllers into encoded resources, one for each top-level member
 * of a file. BakeFile gathers a member's variables in a scope, and ReadController and ReadState
 * then read the member through Entry, so that sums and variables work throughout. Each state's
 * clip is required from the packer under its full name, which is how a controller is tied to the
 * clips that the models declare.
 */
#include "engine/animation/animator_controller.hpp"
#include "engine/data/proto.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "pack/models/entry.hpp"

namespace pack {
namespace {

using Controller = engine::AnimatorController;

constexpr std::string_view kControllerKeys[] = {"params", "moves", "parameters", "layers"};
constexpr std::string_view kVariantKeys[] = {"like", "with"};
constexpr std::string_view kLayerKeys[] = {"mask", "states"};
constexpr std::string_view kStateKeys[] = {"clip", "when", "speed", "speedBy", "fade", "hold", "repeat"};

std::string KnownParameter(const Controller& controller, const Tree& name) {
    for (const Controller::Parameter& parameter : controller.parameters) {
        if (parameter.name == name.Text()) return name.text;
    }
    name.Refuse(fmt::format("there is no parameter \"{}\"", name.text));
}

/// `true` is anything but 0, `false` is 0; else a whole number or a list of them.
Controller::Condition ReadCondition(const Controller& controller, const Entry& state, const Tree& written) {
    Controller::Condition condition{KnownParameter(controller, written.WithText(written.key))};
    // This is stored as the list {0} with the last field set, which turns the match round to "not
    // 0". "false" needs no case of its own, since NumbersOf reads it as 0.
    if (written.text == "true") return {condition.parameter, {0}, true};
    for (const float value : state.NumbersOf(written, 1, SIZE_MAX))
        condition.values.push_back(engine::RoundToInt(value));
    return condition;
}

Controller::State ReadState(const Controller& controller, const Entry& entry, const std::string& moves,
                            Packer& packer) {
    entry.Allow(kStateKeys);
    Controller::State state{entry.Text("clip")};
    // A bare name belongs to the controller's `moves`: with moves "hero", "run" becomes
    // "hero:run", while "wolf:run" stays as it is. This is the form in which models declare their
    // clips.
    if (!state.clip.empty() && state.clip.find(':') == std::string::npos) state.clip = moves + ":" + state.clip;
    packer.Require("clip", state.clip, entry.source.Where());
    // The local keeps the tree that Value returns alive for the whole loop.
    const Tree conditions = entry.Has("when") ? entry.Value("when") : Tree();
    for (const Tree& condition : conditions.Members())
        state.conditions.push_back(ReadCondition(controller, entry, condition));
    if (entry.Has("speedBy")) state.speedParameter = KnownParameter(controller, entry.Value("speedBy"));
    state.speed = entry.Number("speed", state.speed);
    state.fade = entry.Number("fade", state.fade);
    state.hold = entry.Number("hold", state.hold);
    state.repeat = entry.Number("repeat", state.repeat);
    return state;
}

Controller ReadController(const Entry& entry, Packer& packer) {
    entry.Allow(kControllerKeys);
    Controller controller;
    // Parameters come before layers because KnownParameter searches this list for each `when` and
    // `speedBy`; a state read earlier would be refused.
    const Tree parameters = entry.Has("parameters") ? entry.Value("parameters") : Tree();
    for (const Tree& parameter : parameters.Members())
        controller.parameters.push_back({parameter.key, entry.NumberOf(parameter)});
    const Tree layers = entry.Value("layers");
    for (const Tree& written : layers.List()) {
        // An Entry only refers to its tree and scope, so `layers` and `states` are locals that
        // outlive the entries made over them.
        const Entry layer(written, entry.scope);
        layer.Allow(kLayerKeys);
        controller.layers.push_back({layer.Text("mask")});
        const Tree states = layer.Value("states");
        for (const Tree& state : states.List()) {
            controller.layers.back().states.push_back(
                ReadState(controller, {state, entry.scope}, entry.Text("moves"), packer));
        }
    }
    return controller;
}

/// A file maps resource paths to controllers; one may be `like` another of the same file, `with` other parameters.
void BakeFile(Packer& packer, const Tree& file) {
    for (const Tree& written : file.Members()) {
        const Tree* like = written.Find("like");
        // Only one step of `like` is followed. A source that is itself `like` another is refused
        // by ReadController, whose allowed keys do not include it.
        const Tree* source = like ? file.Find(like->Text()) : &written;
        if (!source) like->Refuse("this file has no such controller");
        Scope scope;
        if (const Tree* defaults = source->Find("params")) scope.DefineAll(*defaults);
        if (like) Entry(written, scope).Allow(kVariantKeys);
        // Defined after the defaults, so that a variant's values take their place.
        if (const Tree* arguments = written.Find("with")) scope.DefineAll(*arguments);

        packer.Declare("animator", written.key);
        packer.WriteResource(written.key + std::string(Controller::kExtension),
                             engine::proto::Encode(ReadController({*source, scope}, packer)));
    }
}

void BakeAnimators(Packer& packer) {
    // A file stops at its first mistake, and any controller may have stood after it.
    packer.ForEach(
        packer.Sources("animators", ".yaml"), [&](const fs::path& source) { BakeFile(packer, Tree::Load(source)); },
        [](const fs::path&) {
            return std::vector<Asset>{{"animator", ""}};
        });
}

const Baker kAnimators("animators", Stage::Assets, BakeAnimators);

}  // namespace
}  // namespace pack
