/*
 * Turns a pose's entries into one offset for each model part. A first pass sets turns, moves and
 * scales as written; a second aims bones at places or directions, reading the pose built so far
 * and writing back turns alone. Rotations and places in model space are worked out afresh from the
 * offsets by walking up the parents, so a change to one bone shows at once in those below it.
 */
#include "pack/models/pose_solver.hpp"

#include "pack/models/skeleton.hpp"

namespace pack {
namespace {

constexpr std::string_view kPoseKeys[] = {"turn", "move", "scale", "face", "reach", "bend", "of"};

class PoseSolver {
public:
    explicit PoseSolver(const engine::Model& model) : offsets(model.parts.size()), model_(model) {}

    std::vector<engine::BoneOffset> offsets;

    void Turn(int bone, const Entry& entry) {
        if (!entry.source.IsMap()) {
            offsets[bone].turn = engine::Euler(entry.VectorOf(entry.scope.Resolve(entry.source)));
            return;
        }
        entry.Allow(kPoseKeys);
        offsets[bone] = {entry.Vector("move"), engine::Euler(entry.Vector("turn")), entry.Vector("scale", Vec3(1))};
    }

    /// Targets are places in the model at rest, carried along by the bone that `of` names.
    void Aim(int bone, const Entry& entry) {
        const int carrier = entry.Has("of") ? FindBone(model_, entry.Value("of")) : 0;
        const Quat frame = RotationOf(carrier);
        if (entry.Has("reach")) {
            // Both bones above the end get turned, so neither may be part 0 or missing; the first
            // test also keeps the second from indexing with a negative number.
            if (ParentOf(bone) <= 0 || ParentOf(ParentOf(bone)) <= 0)
                entry.source.Refuse("only the end of a limb can reach");
            const Vec3 target = PlaceOf(carrier) + frame * (entry.Vector("reach") - RestPlace(model_, carrier));
            Reach(bone, target, entry.Vector("bend", -engine::kUp));
        }
        // Comes after the reach, which turns the parents: the turn stored here is relative to
        // them.
        if (entry.Has("face")) SetRotation(bone, frame * engine::Euler(entry.Vector("face")));
    }

private:
    int ParentOf(int bone) const { return model_.parts[bone].parent; }

    Quat RotationOf(int bone) const {
        return bone < 0 ? Quat(1, 0, 0, 0) : RotationOf(ParentOf(bone)) * offsets[bone].turn;
    }

    Vec3 PlaceOf(int bone) const {
        if (bone < 0) return {};
        return PlaceOf(ParentOf(bone)) +
               RotationOf(ParentOf(bone)) * (model_.parts[bone].position + offsets[bone].move);
    }

    void SetRotation(int bone, Quat rotation) {
        offsets[bone].turn = glm::conjugate(RotationOf(ParentOf(bone))) * rotation;
    }

    /// Swings a bone the shortest way that points its child at the target.
    void Point(int bone, int child, Vec3 target) {
        const Vec3 joint = PlaceOf(bone);
        SetRotation(bone, Quat(engine::Normalized(PlaceOf(child) - joint), engine::Normalized(target - joint)) *
                              RotationOf(bone));
    }

    /// Bends the two bones above `end`, their joint toward `bend`, so that it comes as near the target as it can.
    void Reach(int end, Vec3 target, Vec3 bend) {
        const int middle = ParentOf(end), top = ParentOf(middle);
        const float upper = glm::length(model_.parts[middle].position), lower = glm::length(model_.parts[end].position);
        const Vec3 start = PlaceOf(top), along = engine::Normalized(target - start);
        // Capped at the full length, the limb straightens toward a target out of range; the lower
        // bound keeps the next division from dividing by zero.
        const float distance = std::max(std::min(glm::distance(start, target), upper + lower), 1e-4f);
        // By the law of cosines, how far along the line the joint lies: with both bones 5 long and
        // a distance of 6, 36 / 12 = 3 ahead, then sqrt(25 - 9) = 4 aside.
        const float ahead = (upper * upper - lower * lower + distance * distance) / (2 * distance);
        const Vec3 aside = engine::Normalized(bend - along * glm::dot(bend, along));
        Point(top, middle, start + along * ahead + aside * std::sqrt(std::max(upper * upper - ahead * ahead, 0.f)));
        // Starts from where the first swing has put the middle joint, so it must come second.
        Point(middle, end, target);
    }

    const engine::Model& model_;
};

}  // namespace

std::vector<engine::BoneOffset> SolvePose(const engine::Model& model, const Tree& pose, const Scope& scope) {
    PoseSolver solver(model);
    for (const Tree& bone : pose.Members()) solver.Turn(FindBone(model, bone.WithText(bone.key)), {bone, scope});
    // Needs every written turn in place first, as a target may be carried by a bone listed later.
    for (const Tree& bone : pose.Members()) solver.Aim(FindBone(model, bone.WithText(bone.key)), {bone, scope});
    return std::move(solver.offsets);
}

}  // namespace pack
