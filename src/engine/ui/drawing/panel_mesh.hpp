#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/render/batch.hpp"
#include "engine/ui/survey.hpp"

namespace engine::ui {

/// The geometry of one panel, in the panel's units: moving, fading or clipping the panel leaves it as it is.
class PanelMesh {
public:
    /// What all geometry depends on besides its widgets.
    struct Conditions {
        float pixelsPerUnit = 1;
        uint32_t glyphGeneration = 0;

        bool operator==(const Conditions&) const = default;
    };

    /// Takes the widgets that reach into `view`, a rectangle of the world. True when it had to be built anew.
    bool Update(const Sheet& sheet, const Rect& view, const Conditions& conditions);

    /// In drawing order.
    const std::vector<std::unique_ptr<Batch>>& batches() const { return batches_; }

private:
    /// All that one widget's vertices are made from.
    struct Stamp {
        ObjectId widget;
        uint32_t revision;
        Mat4 toPanel;
        Color color, tint;

        bool operator==(const Stamp&) const = default;
    };

    void Build(const std::vector<const Sheet::Entry*>& entries);

    Conditions conditions_;
    std::vector<Stamp> stamps_;
    std::vector<std::unique_ptr<Batch>> batches_;
};

}  // namespace engine::ui
