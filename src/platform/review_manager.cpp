/*
 * Asks the store for a review on a phone, at most once per component, with the flow running as a
 * routine across frames.
 */
#include "platform/review_manager.hpp"

#include "engine/services/device.hpp"
#include "engine/services/sdks.hpp"
#include "engine/text/text.hpp"
#include "framework/log/debug_print.hpp"
#include "platform/service_node.hpp"

namespace Loomkit {

void AbroadReview::Show() {
    // The flag is not cleared, so a failed flow is not tried again either.
    if (!std::exchange(isReviewShow, true)) StartRoutine(RunFlow());
}

Routine AbroadReview::RunFlow() {
    const Shared<engine::ReviewSdk> store = engine::Sdks::Instance().review;
    Shared<const engine::ReviewSdk::Operation> step = store->RequestFlow();
    while (!step->isDone) co_await Wait::Frame();
    // After a failed request `step` stays the finished request, so the next wait ends at once and
    // its error is logged.
    if (step->error.empty()) step = store->LaunchFlow(step->reviewInfo);
    while (!step->isDone) co_await Wait::Frame();
    if (!step->error.empty()) DebugPrint::Log(engine::Quoted(step->error), Color::Rgb(0xFF0000));
}

void ReviewManager::Init() {
    if (engine::Device::Instance().IsPhone()) _review = AddServiceNode<AbroadReview>("ReviewObject");
}

void ReviewManager::Show() const {
    if (_review) _review->Show();
}

}  // namespace Loomkit
