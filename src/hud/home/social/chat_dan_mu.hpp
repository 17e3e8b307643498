#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/ui/text/text_style.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Comments that fly across the screen from right to left, each in one of seven lanes. Labels are reused.
class ChatDanMu final : public engine::Component {
public:
    struct Entry {
        /// When it appeared, in real seconds.
        float time = 0;
        float stay = 0;
        float offset_y = 0;
        float dir = 1;
        /// The sum that it shows; 0 for a text.
        float val = 0;
        Ref<ui::Label> label;
        Vec3 targetPos;
    };

    /// The comment lives half a minute longer than `stayDuration`.
    void Add(const std::string& text, Color color, float stayDuration, float dir);
    /// A number is added to one of the same sign that appeared within the last second. 0 shows nothing.
    void Add(float number, Color color, float stayDuration, float dir);
    bool isVisible() const { return !mList.empty(); }

    ui::Font ambigiousFont() const { return style_.font; }
    void SetAmbigiousFont(ui::Font font) { style_.font = font; }
    /// Whether `a` ends before `b`.
    static bool Comparison(const Entry& a, const Entry& b) { return a.time + a.stay < b.time + b.stay; }

    void Describe(engine::Fields& field) override;

private:
    static constexpr std::array<float, 7> mYPosList{0, -35, -70, -105, -140, -175, -210};

    void EachFrame() override;
    void WhenDisabled() override;

    void Launch(Entry entry, const std::string& text, Color color);
    Ref<ui::Label> Create();
    /// A lane by chance, and seldom the last one.
    int getIndex();

    ui::TextStyle style_{.fontSize = 16, .gradientBottom = {0.7f, 0.7f, 0.7f}, .effectColor = {0, 0, 0}};
    bool applyGradient = false;
    /// By the seconds since a comment appeared.
    engine::Curve scaleCurve{{{0, 0}, {0.25f, 1}}};

    /// The first to end comes first.
    std::vector<Entry> mList;
    std::vector<Ref<ui::Label>> mUnused;
    int prevIndex = -1;
    int counter = 0;
};

}  // namespace nightreap
