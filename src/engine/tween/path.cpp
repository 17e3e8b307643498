/*
 * Replaces a curve by short straight pieces and finds places on it by distance. The constructor
 * fills samples and running lengths index for index; `At` searches the lengths and blends the two
 * samples around the hit.
 */
#include "engine/tween/path.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace engine::tween {

Path::Path(const std::vector<Vec3>& points) : samples_{points.front()}, lengths_{0} {
    constexpr int kSamplesPerLeg = 16;
    const int last = static_cast<int>(points.size()) - 1;
    // The first and last legs lack an outer neighbour, so the end point is used twice.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    for (int leg = 0; leg < last; ++leg) {
        for (int i = 1; i <= kSamplesPerLeg; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerLeg;
            const Vec3 sample = glm::catmullRom(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), t);
            lengths_.push_back(lengths_.back() + glm::distance(samples_.back(), sample));
            samples_.push_back(sample);
        }
    }
    samples_.back() = points.back();
}

Vec3 Path::At(float share) const {
    const float length = Clamp01(share) * lengths_.back();
    // Finds the first length strictly greater, so the divisor below is above zero even where
    // points coincide.
    const size_t next = std::ranges::upper_bound(lengths_, length) - lengths_.begin();
    if (next == lengths_.size()) return samples_.back();
    return Lerp(samples_[next - 1], samples_[next],
                (length - lengths_[next - 1]) / (lengths_[next] - lengths_[next - 1]));
}

}  // namespace engine::tween
