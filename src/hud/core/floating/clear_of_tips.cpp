/*
 * Keeps one shared list of marks, which each mark joins when it is created. Nothing takes a mark
 * out when it dies, so Shown clears the dead ones whenever it is asked.
 */
#include "hud/core/floating/clear_of_tips.hpp"

#include "engine/core/single.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

/// Every tip looks at them every step, and there are few.
struct Marks : engine::Single<Marks> {
    std::vector<Ref<ClearOfTips>> all;
};

}  // namespace

REGISTER_COMPONENT(ClearOfTips);

std::vector<Ref<ClearOfTips>> ClearOfTips::Shown() {
    std::vector<Ref<ClearOfTips>>& all = Marks::Instance().all;
    // Must come before the copy, whose test reaches through each reference.
    std::erase_if(all, [](const Ref<ClearOfTips>& mark) { return !mark; });
    std::vector<Ref<ClearOfTips>> shown;
    std::ranges::copy_if(all, std::back_inserter(shown),
                         [](const Ref<ClearOfTips>& mark) { return mark->IsRunning(); });
    return shown;
}

void ClearOfTips::WhenCreated() { Marks::Instance().all.emplace_back(this); }

}  // namespace nightreap
