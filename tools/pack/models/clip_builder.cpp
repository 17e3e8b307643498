/*
 * Turns the `clips` of a model's source into sampled tracks, one for each bone that takes part.
 * BuildClip merges a clip with the one it is `like`, KeysOf lays poses over each other and solves
 * them into offsets for the bones, and TrackOf runs a curve through each bone's offsets and
 * samples it. Poses stay trees of text until they are solved, so their sums see the clip's own
 * variables. The model's parts must be complete before AddClips runs, because keys and tracks are
 * indexed by them.
 */
#include "pack/models/clip_builder.hpp"

#include "pack/models/pose_solver.hpp"
#include "pack/models/skeleton.hpp"

namespace pack {
namespace {

using engine::AnimationClip;
using engine::BoneOffset;

constexpr float kSamplesASecond = 30;
constexpr int kDeepestPose = 16;
constexpr std::string_view kClipKeys[] = {"length", "loop", "pose", "keys", "mirror", "params", "like", "with"};

// One moment of a clip. `time` is already scaled by the clip's length, and `pose` has an offset
// for each of the model's parts, in their order.
struct Key {
    float time;
    std::vector<BoneOffset> pose;
};

/// Lays a pose over another: a name from `poses`, a list of poses, or a map of bones that may start from a `pose`.
void LayOver(Tree& pose, const Tree& change, const Tree* poses, int depth = 0) {
    // Names can lead back to themselves, so depth is what ends the recursion. A chain nested
    // deeper than 16 is refused even if it would have ended.
    if (depth > kDeepestPose) change.Refuse("this pose uses itself");
    if (change.IsScalar()) {
        const Tree* named = poses ? poses->Find(change.text) : nullptr;
        if (!named) change.Refuse(fmt::format("there is no pose \"{}\"", change.text));
        return LayOver(pose, *named, poses, depth + 1);
    }
    // Items are laid in written order, so later ones win: in a map, a `pose` that follows a bone
    // is laid over that bone.
    for (const Tree& item : change.items) {
        if (change.IsList() || item.key == "pose") {
            LayOver(pose, item, poses, depth + 1);
        } else {
            pose.Set(item);
        }
    }
}

/// Negates some numbers of a list of three, which may be sums.
void Negate(Tree& vector, std::initializer_list<size_t> axes) {
    if (vector.items.size() != 3) return;
    // The brackets make the minus cover the whole sum: "10 + 5" becomes "-(10 + 5)", which is -15,
    // where "-10 + 5" would be -5.
    for (const size_t axis : axes) vector.items[axis].text = "-(" + vector.items[axis].text + ")";
}

/// The same pose with left and right exchanged.
Tree MirrorOf(const Tree& pose) {
    Tree mirrored;
    for (Tree bone : pose.Members()) {
        bone.key = OtherSide(bone.key);
        // Swapping left and right negates x in places and directions, but y and z in turns: a move
        // of [1, 2, 3] becomes [-1, 2, 3], a turn of [10, 20, 30] becomes [10, -20, -30]. A bone
        // written as a bare list counts as a turn.
        if (bone.IsList()) Negate(bone, {1, 2});
        for (Tree& member : bone.items) {
            if (member.key == "turn" || member.key == "face") Negate(member, {1, 2});
            if (member.key == "move" || member.key == "reach" || member.key == "bend") Negate(member, {0});
            if (member.key == "of") member.text = OtherSide(member.text);
        }
        mirrored.Set(std::move(bone));
    }
    return mirrored;
}

/// A smooth curve through the keys that never overshoots them.
template <class Vector>
class Spline {
public:
    Spline(std::vector<float> times, std::vector<Vector> values, bool loops)
        : times_(std::move(times)), values_(std::move(values)), slopes_(values_.size(), Vector(0)) {
        // At least two values with strictly rising times are needed, since Slope divides by the
        // gap between neighbours. KeysOf provides both: its first key is at 0, and it adds one at
        // the end if the last falls short.
        const size_t last = values_.size() - 1;
        for (size_t i = 1; i < last; ++i) slopes_[i] = Blend(Slope(i - 1), Slope(i));
        // Without a loop both ends keep slope 0, so the motion eases in and out. A loop shares one
        // slope between its ends, so there is no jolt at the seam.
        if (loops) slopes_[0] = slopes_[last] = Blend(Slope(last - 1), Slope(0));
    }

    Vector At(float time) const {
        size_t i = 0;
        while (i + 2 < times_.size() && time > times_[i + 1]) ++i;
        // Time outside the keys is clamped to the nearest end. With flat slopes from 0 to 10 over
        // one second, a time of 0.25 gives 10 * 0.0625 * 2.5 = 1.5625.
        const float span = times_[i + 1] - times_[i], t = engine::Clamp01((time - times_[i]) / span), u = 1 - t;
        return values_[i] * (u * u * (1 + 2 * t)) + values_[i + 1] * (t * t * (1 + 2 * u)) +
               (slopes_[i] * u - slopes_[i + 1] * t) * (span * t * u);
    }

private:
    Vector Slope(size_t i) const { return (values_[i + 1] - values_[i]) / (times_[i + 1] - times_[i]); }

    static Vector Blend(Vector before, Vector after) {
        Vector slope(0);
        for (int i = 0; i < Vector::length(); ++i) {
            // This is the harmonic mean: slopes 2 and 6 give 24 / 8 = 3. It stays below twice the
            // smaller slope, which prevents overshoot. Where the direction changes the slope stays
            // 0, so a peak lies on its key, and the test also keeps the sum from being 0.
            if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
        }
        return slope;
    }

    std::vector<float> times_;
    // `values_` must be declared before `slopes_`, whose size the constructor takes from it.
    std::vector<Vector> values_, slopes_;
};

/// Samples one property of a bone. Nothing is kept of one that stays at rest, and two keys of one that holds still.
template <class Vector, class Keep>
void SampleProperty(const AnimationClip& clip, const std::vector<Key>& keys, std::vector<Vector> values,
                    std::optional<Vector> rest, Keep keep) {
    const bool still =
        std::all_of(values.begin(), values.end(), [&](const Vector& value) { return value == values[0]; });
    // An empty `rest` equals no value, so a property passed without one is kept even when it never
    // changes.
    if (still && values[0] == rest) return;
    std::vector<float> times;
    for (const Key& key : keys) times.push_back(key.time);
    const Spline<Vector> spline(std::move(times), std::move(values), clip.loops);
    // Rounding up keeps samples at most 1/30 second apart, and dividing by `steps` puts the last
    // one at the clip's end. A length of 0.5 gives 15 steps and 16 samples.
    const int steps = still ? 1 : int(std::ceil(clip.length * kSamplesASecond));
    for (int step = 0; step <= steps; ++step) {
        const float time = clip.length * float(step) / float(steps);
        keep(time, spline.At(time));
    }
}

/// A bone that the clip names is always turned, so that a layer can hold it still.
AnimationClip::Track TrackOf(const AnimationClip& clip, const std::vector<Key>& keys, int bone, bool isNamed) {
    const engine::Vec4 unturned(0, 0, 0, 1);
    std::vector<Vec3> moves, scales;
    std::vector<engine::Vec4> turns;
    for (const Key& key : keys) {
        const BoneOffset& offset = key.pose[bone];
        const engine::Vec4 turn(offset.turn.x, offset.turn.y, offset.turn.z, offset.turn.w);
        moves.push_back(offset.move);
        scales.push_back(offset.scale);
        // A quaternion and its negative are the same turn. Choosing the sign nearer to the
        // previous key keeps the curve from going the long way round.
        turns.push_back(!turns.empty() && glm::dot(turns.back(), turn) < 0 ? -turn : turn);
    }
    AnimationClip::Track track;
    SampleProperty<Vec3>(clip, keys, moves, Vec3(0), [&](float time, Vec3 move) { track.moves.Add(time, move); });
    SampleProperty<Vec3>(clip, keys, scales, Vec3(1), [&](float time, Vec3 scale) { track.scales.Add(time, scale); });
    SampleProperty<engine::Vec4>(clip, keys, turns, isNamed ? std::nullopt : std::optional(unturned),
                                 [&](float time, engine::Vec4 turn) {
                                     // The curve treats the four numbers separately and so loses
                                     // unit length, which is restored here. Quat takes w first,
                                     // while the vectors hold it last.
                                     track.turns.Add(time, glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)));
                                 });
    return track;
}

/// The clip's keys as whole poses, from its start to its end. `named` gets the bones that they mention.
std::vector<Key> KeysOf(const Entry& entry, const AnimationClip& clip, const Tree* poses, const engine::Model& model,
                        std::set<int>& named) {
    Tree base;
    if (entry.Has("pose")) LayOver(base, entry.Value("pose"), poses);
    std::vector<Key> keys;
    const auto add = [&](float share, const Tree& change) {
        // Each key starts again from the clip's `pose`, not from the key before it, so a bone that
        // only one key mentions returns to the base in the next.
        Tree pose = base;
        LayOver(pose, change, poses);
        for (const Tree& bone : pose.Members()) named.insert(FindBone(model, bone.WithText(bone.key)));
        keys.push_back({share * clip.length, SolvePose(model, pose, entry.scope)});
    };

    const Tree written = entry.Value("keys");
    const bool mirrors = entry.Number("mirror") != 0;
    for (const bool secondHalf : {false, true}) {
        if (secondHalf && !mirrors) break;
        for (const Tree& key : written.Members()) {
            // Mirrored clips go through their keys twice, the second time half a clip later: keys
            // at 0 and 0.25 give 0, 0.25, 0.5 and 0.75. A key written at 0.5 would collide with
            // the mirrored first one and is refused.
            const float share = entry.NumberOf(key.WithText(key.key)) + (secondHalf ? 0.5f : 0);
            if (keys.empty() ? share != 0 : share > 1 || share * clip.length <= keys.back().time) {
                key.Refuse("keys rise from 0 to at most 1, or to below 0.5 when they are mirrored");
            }
            Tree change;
            // Named poses are spelled out first, since MirrorOf needs the bones themselves. The
            // clip's base `pose` is not mirrored.
            LayOver(change, key, poses);
            add(share, secondHalf ? MirrorOf(change) : change);
        }
    }
    if (keys.empty()) written.Refuse("a clip needs a key");
    // A looping clip ends on its first pose, any other holds its last.
    if (keys.back().time < clip.length) keys.push_back({clip.length, (clip.loops ? keys.front() : keys.back()).pose});
    return keys;
}

engine::Shared<const AnimationClip> BuildClip(const Entry& owner, const Tree& written, const engine::Model& model) {
    const Tree* like = written.Find("like");
    // AddClips has already found `clips`, so this first lookup cannot fail. The pattern's own
    // `like` is not followed.
    const Tree* pattern = like ? owner.source.Find("clips")->Find(like->Text()) : &written;
    if (!pattern) like->Refuse("there is no such clip");
    Tree source = *pattern;
    for (const Tree& member : written.Members()) source.Set(member);
    Scope scope(&owner.scope);
    for (const auto* variables : {"params", "with"}) {
        if (source.Find(variables)) scope.DefineAll(*source.Find(variables));
    }
    const Entry entry(source, scope);
    entry.Allow(kClipKeys);

    const auto clip =
        engine::Make<AnimationClip>(AnimationClip{written.key, entry.Number("length"), entry.Number("loop") != 0});
    if (clip->length <= 0) written.Refuse("a clip needs a length above 0");
    std::set<int> named;
    const std::vector<Key> keys = KeysOf(entry, *clip, owner.source.Find("poses"), model, named);
    if (named.empty()) written.Refuse("a clip must move a bone");
    for (int bone = 1; bone < std::ssize(model.parts); ++bone) {
        // Turns decide whether a track is kept. Bones that the keys name always have some; others
        // only if solving the pose turned them. Part 0 gets no track.
        AnimationClip::Track track = TrackOf(*clip, keys, bone, named.contains(bone));
        track.bone = model.parts[bone].name;
        if (!track.turns.times.empty()) clip->tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace

void AddClips(const Entry& source, engine::Model& model) {
    const Tree* clips = source.source.Find("clips");
    if (!clips) return;
    for (const Tree& clip : clips->Members()) model.clips.push_back(BuildClip(source, clip, model));
}

}  // namespace pack
