/*
 * Takes one body through a fixed step and then shows it between steps. BeginStep turns
 * acceleration into velocity and launches a mover for the solids gathered by Carry, and EndStep
 * reads the result back and moves the node. BeginStep empties the list of solids, so they must be
 * carried anew for each step. EndStep adds the travel to wherever the node stands, so an
 * interpolated node has to be back at its true place before the step.
 */
#include "engine/physics/body_state.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/simulation.hpp"

namespace engine {
namespace {

const Vec3 kGravity{0, -9.81f, 0};
constexpr float kLeastMass = 0.001f;

// One sum tests all three parts, since an infinity or NaN survives addition: even infinity minus
// infinity gives NaN.
bool IsFinite(Vec3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

}  // namespace

BodyState::BodyState(RigidBody& body) : body_(body) {}

BodyState::~BodyState() = default;

// Gives a factor for each axis, 1 when free and 0 when frozen, to multiply a velocity by.
Vec3 BodyState::Freedom() const {
    const int frozen = body_.isKinematic ? kPinned : body_.constraints;
    return Vec3(!(frozen & kFreezePositionX), !(frozen & kFreezePositionY), !(frozen & kFreezePositionZ));
}

void BodyState::BeginStep(Simulation& simulation) {
    const Vec3 freedom = Freedom();
    const Vec3 acceleration = std::exchange(body_.acceleration_, {}) + (body_.useGravity ? kGravity : Vec3());
    body_.velocity = (body_.velocity + acceleration * Time::kFixedStep) * freedom;
    // One endless speed would spread through its contacts to a whole crowd.
    if (!IsFinite(body_.velocity)) body_.velocity = {};

    // With nothing solid to collide, no mover is kept, and EndStep moves the node by velocity
    // alone.
    if (solids_.empty()) return mover_.reset();
    const float mass = std::max(body_.mass, kLeastMass);
    const bool meetsFloor = freedom.y != 0;
    if (!mover_ || !mover_->Fits(solids_, mass, meetsFloor)) {
        mover_ = std::make_unique<Mover>(simulation, solids_, mass, meetsFloor);
    }
    mover_->Launch(solids_, body_.velocity, freedom);
    solids_.clear();
}

void BodyState::EndStep() {
    if (mover_) body_.velocity = mover_->Velocity();
    const Vec3 travelled = mover_ ? mover_->Travelled() : body_.velocity * Time::kFixedStep;
    stride_.reset();
    if (travelled == Vec3()) return;

    Node& node = body_.Host();
    // The stride is kept in the parent's space, so a moving parent carries the interpolated node
    // along.
    const Vec3 from = node.LocalPosition();
    node.SetPosition(node.Position() + travelled);
    if (body_.interpolate) stride_ = {from, node.LocalPosition(), node.LocalPosition()};
}

void BodyState::ShowBetweenSteps(float fraction) {
    Node& node = body_.Host();
    // Whoever moved the node since has teleported it.
    if (stride_ && node.LocalPosition() != stride_->shown) stride_.reset();
    if (!stride_) return;
    // From 1 to 2 at fraction 0.25 the node shows at 1.25. From fraction 1 on, the end is taken as
    // stored, free of rounding.
    stride_->shown = fraction < 1 ? Lerp(stride_->from, stride_->to, fraction) : stride_->to;
    node.SetLocalPosition(stride_->shown);
}

void BodyState::ShowTruePlace() { ShowBetweenSteps(1); }

}  // namespace engine
