#pragma once

#include "game/base/base_manager.hpp"
#include "game/base/events.hpp"
#include "game/base/records/guide_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

class NewStepWindow;

/// The keys of the guide steps that scenes ask for.
struct NEW_STEP {
    static constexpr const char* NEW_STEP_SCENE_START = "1";
    static constexpr const char* NEW_STEP_BASE = "2";
    static constexpr const char* NEW_STEP_SCENE_END = "8";
    static constexpr const char* TRY_WEAPON = "50";
    static constexpr const char* TRY_SKILL = "61";
};

/// The new-player guide: its steps in order, which of them are done, and the window that shows one.
class NewStepManager : public BaseManager, public engine::Single<NewStepManager> {
public:
    static constexpr int NEWSTEP_FIRST_TASK = 9;
    static constexpr int NEWSTEP_BEGIN_BET = 14;
    static constexpr int NEWSTEP_DECOMPOSE_EQUIP = 36;

    void InitData();
    /// Whether the step is still to be done. With `isShow` it is then shown too.
    bool CheckNewStep(const std::string& key, bool isShow = false);
    /// Shows the first of these that is still to be done, and says whether there was one.
    bool CheckNewStep(const std::vector<std::string>& keys);
    /// Shows a step that is not done, in place of the one on the screen.
    bool ShowNewStep(const std::string& key);
    void ShowNextStep();
    /// Empty for the last step and for an unknown one.
    Shared<NewStepVO> GetNextStepVO(const std::string& key) const;
    /// Reports a finished step to the server.
    static void SendNewStep(const std::string& step);
    /// Marks the steps that the server knows as done.
    void UpdateNewStep(const std::vector<std::string>& keys);
    static bool IsNewStep() { return false; }

    TableByKey<NewStepVO> dictNewStepVO;
    /// The key of the step shown last.
    std::string CurStep;
    Ref<NewStepWindow> newStepWindow;
    DelegateEvent OnClickButtonDelegateEvent;
};

}  // namespace nightreap
