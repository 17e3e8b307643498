/*
 * Runs a controller's layers as state machines with cross-fades. For each layer in turn, Advance
 * chooses the state, moves the clip times and fade weights on, and lays the result over the pose
 * that the layers below have built; the rig gets the pose once, at the end. Parameters and
 * bindings match the controller's parameters and states by index, so SetController rebuilds them
 * together. A changed parameter stays marked until the end of Advance, which lets ChooseState
 * restart a clip.
 */
#include "engine/animation/animator.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/fields.hpp"
#include "engine/text/numbers.hpp"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

constexpr float kLayerFadeOut = 0.2f;
/// Cross-fades that pile up beyond this lose their oldest.
constexpr size_t kMostPlaying = 4;

}  // namespace

void Animator::SetController(Shared<const AnimatorController> controller) {
    // Built aside, because IndexOf still needs the old parameters and the old controller to find
    // the values to carry over.
    std::vector<Parameter> parameters;
    layers_.clear();
    if (controller) {
        for (const auto& parameter : controller->parameters) {
            const int known = IndexOf(parameter.name);
            parameters.push_back({known >= 0 ? parameters_[known].value : parameter.initial});
        }
        for (const auto& design : controller->layers) {
            Layer& layer = layers_.emplace_back();
            for (const auto& state : design.states) {
                // A state without a clip gets a binding as well, or the indices of states and
                // bindings would drift apart.
                const auto clip = state.clip.empty() ? nullptr : AnimationClip::Load(state.clip);
                layer.bindings.push_back(rig_.Bind(Host(), clip, design.mask));
            }
        }
    }
    parameters_ = std::move(parameters);
    controller_ = std::move(controller);
}

int Animator::IndexOf(std::string_view parameter) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (controller_->parameters[i].name == parameter) return static_cast<int>(i);
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = IndexOf(name);
    // Setting the value it already has marks nothing. Going from 1 to 0 and back to 1 within a
    // frame leaves the value as it was but the mark set.
    if (index >= 0 && parameters_[index].value != value) parameters_[index] = {value, true};
}

float Animator::GetFloat(std::string_view name) const {
    const int index = IndexOf(name);
    return index >= 0 ? parameters_[index].value : 0;
}

int Animator::GetInteger(std::string_view name) const { return ToInt(GetFloat(name)); }

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount()) layers_[layer].weight = Clamp01(weight);
}

std::string_view Animator::CurrentClip(int layer) const {
    if (layer < 0 || layer >= LayerCount() || layers_[layer].playing.empty()) return {};
    // The newest entry counts as the current state even while it is still fading in.
    const int state = layers_[layer].playing.back().state;
    if (state < 0 || !layers_[layer].bindings[state].clip) return {};
    return layers_[layer].bindings[state].clip->name;
}

void Animator::Advance(float seconds) {
    if (!controller_) return;
    // Each frame starts again from rest, so offsets do not add up over time.
    Rig::Pose pose = rig_.RestPose();
    for (size_t i = 0; i < layers_.size(); ++i) {
        ChooseState(layers_[i], controller_->layers[i]);
        PlayOn(layers_[i], controller_->layers[i], seconds);
        LayOver(layers_[i], pose);
    }
    rig_.Apply(pose);
    // Cleared only after the last layer, since several layers may react to the same parameter.
    for (Parameter& parameter : parameters_) parameter.changed = false;
}

bool Animator::Holds(const AnimatorController::State& state) const {
    return std::all_of(state.conditions.begin(), state.conditions.end(), [&](const auto& condition) {
        const auto& values = condition.values;
        // The comparison with negated works as an exclusive or: value 2 in {1, 2} holds plainly
        // and fails when negated. A state with no conditions holds always, so it hides the states
        // after it.
        return (std::find(values.begin(), values.end(), GetInteger(condition.parameter)) != values.end()) !=
               condition.negated;
    });
}

bool Animator::WasTriggered(const AnimatorController::State& state) const {
    return std::any_of(state.conditions.begin(), state.conditions.end(), [&](const auto& condition) {
        const int index = IndexOf(condition.parameter);
        return index >= 0 && parameters_[index].changed;
    });
}

void Animator::ChooseState(Layer& layer, const AnimatorController::Layer& design) const {
    const auto found =
        std::find_if(design.states.begin(), design.states.end(), [&](const auto& state) { return Holds(state); });
    const int wanted = found == design.states.end() ? -1 : static_cast<int>(found - design.states.begin());
    if (layer.playing.empty()) {
        // The first entry starts at full weight, as there is nothing to fade from.
        layer.playing.push_back({wanted, 0, 1});
        return;
    }

    const Playing& current = layer.playing.back();
    const AnimationClip* clip = current.state < 0 ? nullptr : layer.bindings[current.state].clip.Get();
    // The wanted state is already playing. It restarts only if its clip does not loop and either a
    // parameter in its conditions changed or its time has reached repeat. That time runs at the
    // state's speed.
    if (wanted == current.state) {
        if (!clip || clip->loops) return;
        // A blow that ends and begins again within one frame must still be seen to begin again.
        if (!WasTriggered(*found) && (found->repeat <= 0 || current.time < found->repeat)) return;
    } else if (clip && (wanted < 0 || wanted > current.state) &&
               current.time < design.states[current.state].hold * clip->length) {
        // Only an earlier state may cut in at once. A later one, or none, waits for the hold: with
        // 0.5 on a clip of 2 seconds, until its time reaches 1.
        return;
    }
    // The first entry has full weight and is what the others fade over, so the one after it goes
    // instead.
    if (layer.playing.size() == kMostPlaying) layer.playing.erase(layer.playing.begin() + 1);
    layer.playing.push_back({wanted});
}

void Animator::PlayOn(Layer& layer, const AnimatorController::Layer& design, float seconds) const {
    for (Playing& playing : layer.playing) {
        float fade = kLayerFadeOut;
        if (playing.state >= 0) {
            const AnimatorController::State& state = design.states[playing.state];
            const float speed = state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
            // An infinite or NaN speed would spoil the time for good, so the clip stands still for
            // that frame.
            if (std::isfinite(speed)) playing.time += seconds * speed;
            fade = state.fade;
        }
        // A fade of 0.2 at 0.05 seconds a frame adds a quarter each time. The cap makes the weight
        // exactly 1, which the search below compares with.
        playing.weight = fade > 0 ? std::min(playing.weight + seconds / fade, 1.f) : 1;
    }
    const auto whole = std::find_if(layer.playing.rbegin(), layer.playing.rend(),
                                    [](const Playing& each) { return each.weight == 1; });
    // The newest entry at full weight hides all older ones. The base of a reverse iterator is one
    // past its element, so one is taken off to keep that entry.
    if (whole != layer.playing.rend()) layer.playing.erase(layer.playing.begin(), whole.base() - 1);
}

void Animator::LayOver(const Layer& layer, Rig::Pose& pose) {
    // A lone entry is at full weight, so the copies and blends below can be skipped.
    if (layer.playing.size() == 1 && layer.weight == 1) {
        const Playing& only = layer.playing[0];
        if (only.state >= 0) layer.bindings[only.state].Sample(only.time, pose);
        return;
    }
    // Each state leaves the bones that its clip does not move as the layers below have them.
    Rig::Pose blended = pose;
    // Oldest first, each over the mix so far. An entry with no state blends back to the untouched
    // pose, which is how the layer fades out.
    for (const Playing& playing : layer.playing) {
        Rig::Pose own = pose;
        if (playing.state >= 0) layer.bindings[playing.state].Sample(playing.time, own);
        Rig::Blend(blended, own, playing.weight);
    }
    Rig::Blend(pose, blended, layer.weight);
}

void Animator::Describe(Fields& field) { field("controller", controllerName_, "animator"); }

void Animator::CopyStateFrom(const Component& other) {
    Animated::CopyStateFrom(other);
    // This takes the controller but not the other's parameter values; they start from this
    // animator's own or the initial ones.
    SetController(static_cast<const Animator&>(other).controller_);
}

void Animator::WhenCreated() {
    const std::string name = std::exchange(controllerName_, {});
    // A controller set before creation wins over the name from the template.
    if (name.empty() || controller_) return;
    SetController(AnimatorController::Load(name));
    if (!controller_) LogOnce(LogLevel::Error, fmt::format("There is no animator controller \"{}\"", name));
}

}  // namespace engine
