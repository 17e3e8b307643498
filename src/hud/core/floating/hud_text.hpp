#pragma once

#include "engine/ui/fwd.hpp"
#include "engine/ui/text/text_style.hpp"
#include "game/base/character/overhead.hpp"

namespace nightreap {

/// The nearest whole number, with "+" before a gain.
std::string SignedText(float number);

/// The texts over a character, each rising, drifting and fading along the template's curves. Labels are reused.
class HUDText final : public FloatingTextBase {
public:
    void Add(const std::string& text, Color c, float stayDuration, float dir, int fsize) override;
    /// A number is added to one of the same sign that appeared within the last second. 0 shows nothing.
    void Add(float number, Color c, float stayDuration, float dir, int fsize);
    bool isVisible() const { return !mList.empty(); }

    void Describe(engine::Fields& field) override;

private:
    struct Entry {
        float movementStart() const { return time + stay; }

        /// When it appeared, in real seconds.
        float time = 0;
        float stay = 0;
        float dir = 1;
        /// The sum that it shows; 0 for a text.
        float val = 0;
        Ref<ui::Label> label;
    };

    void EachFrame() override;
    void WhenDisabled() override;

    void Show(Entry entry, const std::string& text, Color color, int fontSize);
    Ref<ui::Label> Create();
    void Pose(const Entry& entry, float now) const;

    ui::TextStyle style_;
    /// These three go by the seconds since the movement began, the scale by those since the text appeared.
    engine::Curve offsetYCurve;
    engine::Curve offsetXCurve;
    engine::Curve alphaCurve;
    engine::Curve scaleCurve;

    /// Earliest movement first.
    std::vector<Entry> mList;
    std::vector<Ref<ui::Label>> mUnused;
    int counter = 0;
};

}  // namespace nightreap
