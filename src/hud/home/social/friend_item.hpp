#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// A player's row in the friends window.
class FriendItem final : public engine::Component {
public:
    /// Decides which buttons the row has. Recommended players are shown as applicants.
    enum class Kind { Friend, SearchResult, Applicant, Stranger };

    void SetDate(const Shared<FriendVO>& vo, Kind type);

    void Describe(engine::Fields& field) override;

    Ref<Node> btnViewInfo;
    Ref<Node> btnGive;
    Ref<Node> btnAdd;
    Shared<FriendVO> friendVO;

private:
    void WhenCreated() override;

    Ref<Node> btnChallegen;
    Ref<ui::Label> labLevel;
    Ref<ui::Label> labName;
    Ref<ui::Label> labJingJi;
    Ref<ui::Sprite> spAvatar;
    Ref<ui::Sprite> spVIP;
};

}  // namespace nightreap
