#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.hpp"

namespace engine {

/// A state machine over clips. In each layer the first state whose conditions all hold is the one to be in; with
/// none, the layer fades out.
struct AnimatorController {
    static constexpr std::string_view kExtension = ".animator";

    struct Parameter {
        std::string name;
        float initial = 0;

        void Describe(auto& field) {
            field(1, "name", name);
            field(2, "initial", initial);
        }
    };

    /// Holds while the parameter equals one of the values or, when `negated`, none of them.
    struct Condition {
        std::string parameter;
        std::vector<int32_t> values;
        bool negated = false;

        void Describe(auto& field) {
            field(1, "parameter", parameter);
            field(2, "values", values);
            field(3, "negated", negated);
        }
    };

    struct State {
        /// "MODEL:CLIP". With none, the state lets the layers below show.
        std::string clip;
        std::vector<Condition> conditions;
        float speed = 1;
        /// A parameter that multiplies the speed.
        std::string speedParameter;
        /// Seconds of the cross-fade into it.
        float fade = 0.15f;
        /// The share of the clip that plays before a later state may take over.
        float hold = 0;
        /// When above 0, the clip starts over after this many seconds for as long as the conditions hold.
        float repeat = 0;

        void Describe(auto& field) {
            field(1, "clip", clip);
            field(2, "conditions", conditions);
            field(3, "speed", speed);
            field(4, "speedParameter", speedParameter);
            field(5, "fade", fade);
            field(6, "hold", hold);
            field(7, "repeat", repeat);
        }
    };

    struct Layer {
        /// The layer moves only this bone and those below it; all when empty.
        std::string mask;
        std::vector<State> states;

        void Describe(auto& field) {
            field(1, "mask", mask);
            field(2, "states", states);
        }
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    /// The built-in controller at a path such as "Animations/Monster/zombie"; empty when there is none.
    static Shared<const AnimatorController> Load(std::string_view path);

    void Describe(auto& field) {
        field(1, "parameters", parameters);
        field(2, "layers", layers);
    }
};

}  // namespace engine
