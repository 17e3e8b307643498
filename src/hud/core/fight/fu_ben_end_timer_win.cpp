/*
 * Reports the result of a fight to the server and passes the answer on to the result window.
 * Submit subscribes to the server's data and sends the request. The handler picks out the matching
 * command and stores the reply, and ShowFightOverPanel then unsubscribes and opens the window with
 * it.
 */
#include "hud/core/fight/fu_ben_end_timer_win.hpp"

#include "battle/drops/drop_manager.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/fight/fight_over_panel.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap {
namespace {

/// The ids of the collected drops that the server pays for.
std::string CollectedGoods() {
    std::vector<int> ids;
    for (const Shared<ItemVO>& item : DropManager::Instance().DropList()) {
        const int type = item->type;
        if (type == DropType::DROP_TYPE1 || type == DropType::DROP_TYPE6 || type == DropType::DROP_TYPE7) {
            ids.push_back(item->id);
        }
    }
    // Ids stay in the order of the drop list and are not merged, so drops with the ids 4, 9 and 4
    // give "4|9|4".
    return engine::Join(ids, "|");
}

}  // namespace

void FuBenEndTimerWin::Submit() {
    NetManager& net = NetManager::Instance();
    // An earlier result may have been refused, or never answered.
    net.OnReceiveServerData.RemoveAllOf(*this);
    // Subscribed before the request goes out, so that the reply cannot arrive unheard.
    net.OnReceiveServerData.Add(this, &FuBenEndTimerWin::OnReceiveServerData);

    const Shared<CalculateVO> calcuate = FightCalculate::Instance().FinalScore();
    const Shared<GameScene> scene = CurrentScene();
    const auto request = Make<CCMD15305>();
    request->cityId = scene->CurCityVO->id;
    request->mapId = scene->CurMapVO->id;
    request->areaId = scene->CurArea->id;
    request->score = calcuate->score;
    request->star = calcuate->star;
    request->level = SceneManager::Instance().CurFubenLevel;
    request->monster_num = scene->SkillMonsterNum;
    request->goods_str = CollectedGoods();
    net.SendData(NetWorkCMD::SUBMIT_FLIGTH_RESULT, request);
}

void FuBenEndTimerWin::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    // The event also carries replies to other commands. Those are passed over, and the
    // subscription stays until the right one comes.
    if (cmd == NetWorkCMD::SUBMIT_FLIGTH_RESULT) OnSendFligthResultBack(data.As<SCMD15305>());
}

void FuBenEndTimerWin::OnSendFligthResultBack(Shared<SCMD15305> reply) {
    // Stored first, because ShowFightOverPanel takes no argument and reads the reply from here.
    resultData = std::move(reply);
    ShowFightOverPanel();
}

void FuBenEndTimerWin::ShowFightOverPanel() {
    NetManager::Instance().OnReceiveServerData.RemoveAllOf(*this);
    CurrentScene()->ShowWindow<FightOverPanel>("FightOverPanel")->SumMethod(resultData);
}

}  // namespace nightreap
