#pragma once

#include <vector>

#include "engine/core/single.hpp"
#include "engine/ui/touch/touches.hpp"

namespace engine {
struct Touch;
}

namespace engine::ui {

class ScrollView;

/// Turns raw touches into presses, drags and clicks. Each finger stays with the node it went down on, unless another
/// finger holds that node already: then it takes nothing.
class Router final : public Object, public Single<Router> {
public:
    Router();

    std::optional<Finger> Current() const { return current_ ? Find(*current_) : std::nullopt; }
    std::optional<Finger> Find(int id) const;

private:
    struct Capture : Finger {
        /// False on a disabled button, which gets no release either.
        bool pressTold = false;
        /// The view that the finger's drags scroll.
        Ref<ScrollView> view;
    };

    void Route();
    void Begin(const Touch& touch);
    void Move(Capture& capture, Vec2 position);
    static void End(const Capture& capture);

    std::vector<Capture> captures_;
    std::optional<int> current_;
};

}  // namespace engine::ui
