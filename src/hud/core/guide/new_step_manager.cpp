/*
 * Keeps the table of guide steps and decides from a step's status whether it may still be shown: 0
 * means to be done, and UpdateNewStep or the window itself sets 1. InitData must run first, since
 * it fills the table and subscribes to the list of finished steps. CurStep is the place in the
 * table from which both ShowNextStep here and the window go on.
 */
#include "hud/core/guide/new_step_manager.hpp"

#include "game/base/debug_print.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/guide/new_step_window.hpp"
#include "net/commands/account_commands.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap {
namespace {

/// One step waits for the player's second level.
constexpr std::string_view kLateStep = "43";
constexpr int kLateStepLevel = 2;

}  // namespace

void NewStepManager::InitData() {
    LocalDataManager::Instance().LoadTable("newstep", dictNewStepVO);
    NetManager::Instance().OnNewStepsFinished.Add(this, &NewStepManager::UpdateNewStep);
}

bool NewStepManager::CheckNewStep(const std::string& key, bool isShow) {
    // At level 1 the step "43" answers false before its status is looked at; from level 2 on it is
    // treated like the others.
    if (key == kLateStep && RoleManager::Instance().roleBaseInfo()->level < kLateStepLevel) return false;
    const Shared<NewStepVO> step = dictNewStepVO.Get(key);
    if (!step) DebugPrint::Log("NO STEP:" + key);
    if (!step || step->status != 0) return false;
    if (isShow) ShowNewStep(key);
    return true;
}

bool NewStepManager::CheckNewStep(const std::vector<std::string>& keys) {
    // The order of the keys is their priority: the search stops at the first step it shows, and
    // the keys after that one are not looked at.
    return std::ranges::any_of(keys, [&](const std::string& key) { return CheckNewStep(key, true); });
}

bool NewStepManager::ShowNewStep(const std::string& key) {
    const Shared<NewStepVO> step = dictNewStepVO.Get(key);
    if (!step || step->status != 0) return false;
    if (newStepWindow) ResourcesManager::DestorySceneObject(newStepWindow->Host());
    CurStep = key;
    newStepWindow = CurrentScene()->ShowWindow<NewStepWindow>("NewStepWindow");
    // The window's OnStart reads this record through ShowStep without a null check, so it has to
    // be in place before the window starts.
    newStepWindow->CurNewStepVO = step;
    return true;
}

void NewStepManager::ShowNextStep() {
    const Shared<NewStepVO> next = GetNextStepVO(CurStep);
    if (!next) return;
    // The place moves on before ShowNewStep looks at the status. If the next step is already done,
    // nothing is shown, but another call goes on from there.
    CurStep = next->key;
    ShowNewStep(next->key);
}

Shared<NewStepVO> NewStepManager::GetNextStepVO(const std::string& key) const {
    bool found = false;
    // The entry after the match is the answer, in the table's own order: with the keys 1, 2 and 8,
    // asking for "2" raises `found` at 2 and returns the record of 8.
    for (const auto& [each, step] : dictNewStepVO) {
        if (found) return step;
        found = each == key;
    }
    return {};
}

void NewStepManager::SendNewStep(const std::string& step) {
    SendDataToServer(NetWorkCMD::UPDATE_NEW_STEP, Make<CCMD30001>(step));
}

void NewStepManager::UpdateNewStep(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // Keys that the table lacks are skipped, and a window that is showing one of these steps
        // stays open.
        if (const Shared<NewStepVO> step = dictNewStepVO.Get(key)) step->status = 1;
    }
}

}  // namespace nightreap
