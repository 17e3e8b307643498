/*
 * Declares the panel that describes one map for a given mode and reports a tap on start through a
 * handler, leaving the entry itself to whoever set it.
 */
#pragma once

#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"
#include "hud/core/map/fu_ben_step.hpp"

namespace nightreap {

class BaseCommand;

/// The dungeon window's panel about the picked map.
class FuBenDetail final : public GameBehaviour {
public:
    void OnAwake() override;
    void OnStart() override;

    void SetData(Shared<MapVO> map, int model);
    // Any reply may change what can be upgraded, so the notices are checked again whatever the
    // command was.
    void OnReceiveServerData(int /*cmd*/, const Shared<BaseCommand>& /*reply*/) { ShowNotices(); }

    void Describe(engine::Fields& field) override;

    Ref<Node> mapList;
    // Called with the map's id and the get-ready step.
    StarFuBenDelegateEvent OnStarFuBenDelegateEvent;

private:
    void ShowDrop(int dropId);
    void ShowNotices();
    void OnStartClick();

    Ref<ui::Label> labName;
    Ref<ui::Label> labPower;
    Ref<ui::Label> labRCLevel;
    Ref<ui::Label> labInfo;
    std::vector<Ref<ui::Picture>> Drop;
    std::vector<Ref<ui::Picture>> Monsters;
    Ref<Node> btnStart;
    Ref<Node> btnUpEquip;
    Ref<Node> btnUpSkill;
    Ref<Node> notice2;
    Ref<Node> notice3;

    Shared<MapVO> mapVO;
};

}  // namespace nightreap
