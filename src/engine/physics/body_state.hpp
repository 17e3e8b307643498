#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/rigid_body.hpp"

namespace engine {

class Mover;
class Simulation;
struct ColliderState;

/// Takes a running body through the fixed steps, and shows it between them.
class BodyState {
public:
    explicit BodyState(RigidBody& body);
    ~BodyState();

    RigidBody& body() const { return body_; }

    /// Counts a solid collider as its own for the coming step.
    void Carry(const ColliderState& solid) { solids_.push_back(&solid); }
    void BeginStep(Simulation& simulation);
    void EndStep();

    /// Puts the node that far between its last two places, if the body is interpolated.
    void ShowBetweenSteps(float fraction);
    /// Puts it back where the last step left it.
    void ShowTruePlace();

private:
    /// The last step's way, and the point on it where the node was last put.
    struct Stride {
        Vec3 from, to, shown;
    };

    Vec3 Freedom() const;

    RigidBody& body_;
    std::vector<const ColliderState*> solids_;
    std::unique_ptr<Mover> mover_;
    std::optional<Stride> stride_;
};

}  // namespace engine
