#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// On a camera: a click on the ground moves `target` there and sends `go` after it in an arc.
class CoursePathLine final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

    Ref<Node> target;
    Ref<Node> go;
    std::array<Vec3, 3> paths{};

private:
    void EachFrame() override;
    void SendTo(Vec3 point);
};

}  // namespace nightreap
