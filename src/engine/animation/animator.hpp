#pragma once

#include "engine/animation/animated.hpp"
#include "engine/animation/animator_controller.hpp"

namespace engine {

/// Runs a controller on the bones below its node. Parameters that the controller lacks are ignored and read as 0.
class Animator final : public Animated {
public:
    /// In a template: `controller: Animations/...`.
    const Shared<const AnimatorController>& Controller() const { return controller_; }
    /// May be empty. Parameters that both controllers have keep their values.
    void SetController(Shared<const AnimatorController> controller);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    /// Layers start at 1. One that does not exist is ignored.
    void SetLayerWeight(int layer, float weight);
    /// The name of the clip that a layer is in, such as "run"; empty when it is in none.
    std::string_view CurrentClip(int layer = 0) const;

    void Advance(float seconds) override;
    void Describe(Fields& field) override;
    void CopyStateFrom(const Component& other) override;

private:
    struct Parameter {
        float value = 0;
        bool changed = false;
    };

    /// A state being played; `weight` grows while it is the current one, and what it covers is then dropped.
    struct Playing {
        int state = -1;
        float time = 0;
        float weight = 0;
    };

    struct Layer {
        float weight = 1;
        std::vector<Rig::Binding> bindings;
        /// Oldest first; the last is the current state, or -1 while the layer fades out.
        std::vector<Playing> playing;
    };

    void WhenCreated() override;

    int IndexOf(std::string_view parameter) const;
    bool Holds(const AnimatorController::State& state) const;
    bool WasTriggered(const AnimatorController::State& state) const;
    void ChooseState(Layer& layer, const AnimatorController::Layer& design) const;
    void PlayOn(Layer& layer, const AnimatorController::Layer& design, float seconds) const;
    static void LayOver(const Layer& layer, Rig::Pose& pose);

    std::string controllerName_;
    Shared<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace engine
