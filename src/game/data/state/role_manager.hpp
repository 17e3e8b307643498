#pragma once

#include "engine/core/single.hpp"
#include "game/base/events.hpp"
#include "game/base/records/account_records.hpp"
#include "game/base/records/player_base_vo.hpp"

namespace nightreap {

/// The main player's records. A reply that carries the player replaces the whole record, so ask for it each time.
class RoleManager : public engine::Single<RoleManager> {
public:
    /// Never empty.
    Shared<PlayerBaseVo> roleBaseInfo() const { return roleBaseInfo_; }
    Shared<PlayerAttributeVo> AttributeVo() const { return roleBaseInfo_->attributeVo; }
    void setRoleBaseInfo(const Shared<PlayerBaseVo>& player);

    /// The player's attack with its bonus.
    int attack() const;
    /// Heals the player fully.
    void ResetPlayerData();
    /// A new record with the player's combat values and their bonuses added up.
    Shared<PlayerBaseVo> CloneMainProperties() const;

    int serverID = 0;
    Shared<AccountVo> AccountInfo = Make<AccountVo>();
    Shared<ServerInfoVo> currentServer;
    /// The clothes shown while none are worn.
    int defCloth = 0;
    nightreap::OnMainRoleInfoUpdateDelegateEvent OnMainRoleInfoUpdateDelegateEvent;

private:
    Shared<PlayerBaseVo> roleBaseInfo_ = Make<PlayerBaseVo>();
};

}  // namespace nightreap
