#pragma once

#include <variant>

#include "engine/data/json.hpp"
#include "game/base/records/fwd.hpp"
#include "net/form.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap {

/// Base of every request (`CCMD...`) and reply (`SCMD...`). It holds what any reply may carry, and is itself the reply
/// of the commands that have no keys of their own.
///
///     SendDataToServer(NetWorkCMD::GOODS_STREN, Make<CCMD15062>(item->id, 0));
///     if (cmd == NetWorkCMD::GOODS_STREN) ShowResult(data.As<SCMD15062>()->result);
class BaseCommand {
public:
    virtual ~BaseCommand();

    /// A request's own form fields.
    virtual FormFields paramData() const { return {}; }
    /// Reads a reply's own keys. A required key that is absent, or a number that does not parse, throws.
    virtual void PaseData(const engine::Json& /*data*/) {}

    /// Values are read from their text form; null gives 0 or the empty text.
    static int ReadInt(const engine::Json& value) { return value.ToInt(); }
    static float ReadFloat(const engine::Json& value) { return value.ToFloat(); }
    static std::string ReadString(const engine::Json& value);

    void ReadError(const engine::Json& reply);
    const std::string& ReadInfo(const engine::Json& reply);
    /// Reads "ssid" and the shared sections. The check-in and arena counters go straight to their managers.
    void CommonInfo(const engine::Json& reply);
    /// Reads the section "player_map" alone: a refusal may carry the map view that it was judged by.
    void ReadMapView(const engine::Json& reply);

    static Shared<GoodsInfo> PaseGoodsInfo(const engine::Json& element);
    static Shared<SkillVo> PaseSkill(const engine::Json& element);
    /// Another player's record from the member "userinfo"; empty when there is none.
    static Shared<PlayerBaseVo> PaseUserInfo(const engine::Json& reply);

    /// A bag of named values for a sender's own use. An absent name gives 0 or the empty text, whatever the default.
    void SetValue(const std::string& name, std::variant<int, std::string> value) { data.Set(name, std::move(value)); }
    int GetValue(const std::string& name, int ignoredDefault) const;
    std::string GetValue(const std::string& name, const std::string& ignoredDefault) const;

    /// The server's id of the current login.
    std::string ssid;
    std::string player_id;
    Shared<PlayerBaseVo> playerInfo;
    std::vector<Shared<GoodsInfo>> goodsList;
    std::vector<Shared<TrainGoodsVO>> trainGoodsList;
    std::vector<Shared<SkillVo>> skillList;
    std::vector<Shared<FriendVO>> friendList;
    std::vector<Shared<FriendVO>> friendRecommondList;
    std::vector<Shared<FriendVO>> friendApplyList;
    std::vector<Shared<ShopGoodsVo>> shopGoodsList;
    std::vector<Shared<CashShopVO>> cashShopList;
    std::vector<Shared<TaskVO>> taskList;
    std::vector<Shared<DialyCheckVO>> dialyCheckList;
    std::vector<Shared<OpenMapVO>> openMapList;
    /// What the command paid: the count by goods id.
    OrderedMap<int, int> gotGoodsDic;
    std::vector<Shared<FuBenAwardVO>> fuBenAwardList;
    std::vector<Shared<TuJianVO>> tuJianVOList;
    /// The keys of finished guide steps.
    std::vector<std::string> newStepList;
    OrderedMap<std::string, std::variant<int, std::string>> data;
    /// Not empty when the command failed.
    std::string errorMsg;
    std::string infoMsg;
};

}  // namespace nightreap
