#pragma once

#include <functional>
#include <memory>

#include "engine/core/single.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {

/// What a tween changes. A node has at most one of each kind but `Value`.
enum class Kind { Move, Scale, Shake, Value, Fade };

/// Runs the tweens of tween.hpp.
class Runner final : public Object, public Single<Runner> {
public:
    /// Shows the eased progress, from 0 to 1.
    using Apply = std::function<void(float progress)>;
    /// Reads the starting values when the delay is over. Neither is called once the node is gone.
    using Begin = std::function<Apply()>;

    Runner();

    /// The screen's fade has no node.
    void Start(Ref<Node> node, Kind kind, const Options& options, Begin begin);
    void Stop(const Node& node);
    bool IsTweening(const Node& node) const;

private:
    struct Tween {
        Ref<Node> node;
        Kind kind;
        Options options;
        Begin begin;
        Apply apply;
        float elapsed = 0;
        bool over = false;
    };

    static void Advance(Tween& tween, float seconds);
    static void Abandon(Tween& tween);
    void AdvanceAll();
    void ClearFade();

    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine::tween
