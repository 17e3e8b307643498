#pragma once

#include <functional>

#include "engine/core/single.hpp"
#include "game/base/events.hpp"
#include "game/base/records/account_records.hpp"
#include "game/base/records/player_base_vo.hpp"

namespace nightreap {

/// The main player's records. A reply that carries the player replaces the whole record, so ask for it each time.
/// A fight is the exception: it acts on one record from its start to its end, and what a reply brings meanwhile
/// waits until then.
class RoleManager : public engine::Single<RoleManager> {
public:
    /// Never empty.
    Shared<PlayerBaseVo> roleBaseInfo() const { return roleBaseInfo_; }
    Shared<PlayerAttributeVo> AttributeVo() const { return roleBaseInfo_->attributeVo; }
    void setRoleBaseInfo(const Shared<PlayerBaseVo>& player);
    /// Makes a change that a reply tells of on the record in place and on one that waits: the server has made it
    /// too, after the waiting record left it. A record that comes later holds it already.
    void ChangePlayer(const std::function<void(PlayerBaseVo&)>& change);
    /// The id that a reply names.
    void SetPlayerId(int id);

    /// The fight takes the player, as it stands after any record that waited: at its start and at a revive.
    Shared<PlayerBaseVo> TakeForFight();
    /// Puts a record that waited in place.
    void EndFight();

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
    void PutInPlace(const Shared<PlayerBaseVo>& player);

    Shared<PlayerBaseVo> roleBaseInfo_ = Make<PlayerBaseVo>();
    bool isInFight_ = false;
    /// The latest record that a reply brought during the fight.
    Shared<PlayerBaseVo> waiting_;
};

}  // namespace nightreap
