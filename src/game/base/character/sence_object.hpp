#pragma once

#include "game/base/game_behaviour.hpp"

namespace engine {
class Renderer;
}

namespace nightreap {

enum class MovementState { Idle, Walking, Running, Swimming, Jumping, Falling };
enum class MovementDirection { None = 0, Forward = 1, Backward = 2, Left = 4, Right = 8 };

/// Base of every acting thing that is placed in a scene.
class SenceObject : public GameBehaviour {
public:
    virtual std::string Name() const { return name_; }
    virtual void SetName(const std::string& name) { name_ = name; }

    virtual void Destroy() { OnDestroyed(); }
    /// Destroys the node. It also runs when something else has done that.
    virtual void OnDestroyed();

    /// Its key in the scene's dictionaries.
    int Id = 0;
    Ref<engine::Renderer> SkinRenderer;
    MovementState State = MovementState::Idle;
    MovementDirection Direction = MovementDirection::None;

protected:
    void WhenDestroyed() override { OnDestroyed(); }

private:
    std::string name_;
};

}  // namespace nightreap
