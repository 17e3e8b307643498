/*
 * Turns the text of a reply into a command object and spreads its contents over the game's
 * managers. `ParseNetData` does this for the game, while `CheckReply` only tries the readers and
 * leaves the parsed JSON for the reading that follows. A refused reply hands over its maps at most
 * and goes to `ReactToError`. An accepted one gives its shared sections to the managers first,
 * then reads the command's own part, and is pushed on once it is complete.
 */
#include <optional>
#include <utility>

#include "engine/core/random.hpp"
#include "engine/io/file_error.hpp"
#include "engine/text/text.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/scene/game_scene.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/bag_pack_manager.hpp"
#include "game/data/state/challenge_manager.hpp"
#include "game/data/state/dialy_check_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/mail_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "net/command_table.hpp"
#include "net/net_manager.hpp"
#include "net/reply/reply_object.hpp"

namespace nightreap {
namespace {

/// A fight refused because the weekday has turned comes with the new day's maps, which the lists then show.
void HandOverMapView(const BaseCommand& reply) {
    if (!reply.openMapList.empty()) MapManager::Instance().UpdateMapInfo(reply.openMapList);
}

/// Runs `read` on the reply to the command, unless the command has none; a failure says which reply it was.
template <class Read>
void ReadWithContext(int cmd, const std::string& text, Read read) {
    const auto makeReply = CommandInfoOf(cmd).makeReply;
    if (!makeReply || text == "null") return;
    const auto context = [cmd](const std::exception& failure) {
        return fmt::format("The reply to command {} cannot be read: {}", cmd, failure.what());
    };
    // Whoever catches a file's failure tells the player of it by its kind, so it keeps it.
    try {
        read(makeReply());
    } catch (const engine::FileError&) {
        throw;
    } catch (const engine::DamagedFile& damage) {
        // The path is kept and only the message gains the command.
        throw engine::DamagedFile(damage.path, context(damage));
    } catch (const UnreadableReply& failure) {
        // This handler must stand before the one for `Error`, its base class, which would catch
        // the failure first and lose the section.
        throw UnreadableReply(failure.section, context(failure));
    } catch (const Error& failure) {
        throw Error("{}", context(failure));
    }
}

/// The mail that a reply carries beside its command's own sections, read and checked as they are.
std::optional<SCMD59002> MailOf(const engine::Json& json, bool isLocal) {
    // No section gives no value rather than an empty list, so that `ReadReply` leaves the mail
    // list alone.
    if (!json.Has("mail")) return std::nullopt;
    SCMD59002 mails;
    mails.NPaseData(json, isLocal);
    return mails;
}

engine::Json JsonOfReply(const std::string& text) {
    engine::Json json = LocalDataManager::Instance().LoadStringToJson(text);
    // An array or a bare number is valid JSON too, but has no keys to read sections from.
    if (!json.IsObject()) throw Error("it is not a JSON object");
    return json;
}

/// The last reply that the local server had checked, whose reading by the game follows at once: a large reply, as a
/// login's with a full bag, is then parsed once.
struct CheckedReply {
    std::string text;
    engine::Json json;
};

// There is one slot, which the next check overwrites.
std::optional<CheckedReply>& LastChecked() {
    static std::optional<CheckedReply> checked;
    return checked;
}

engine::Json JsonOfCheckedReply(const std::string& text) {
    // The slot is emptied whether or not the text matches, so a checked reply serves one reading
    // at most and a large one is not held longer.
    std::optional<CheckedReply> checked = std::exchange(LastChecked(), std::nullopt);
    // If another reply is read in between, its text differs and it is parsed by itself.
    return checked && checked->text == text ? checked->json : JsonOfReply(text);
}

}  // namespace

// All of `ReadReply` runs within the context, so an `Error` thrown by a manager during the
// hand-over is also reported as a failure of this command's reply.
void NetManager::ParseNetData(int cmd, const std::string& text, bool isLocal) {
    ReadWithContext(cmd, text, [&](const Shared<BaseCommand>& reply) { ReadReply(cmd, reply, text, isLocal); });
}

// Throws when the reply cannot be read. It follows the order of `ReadReply` but skips
// `HandOverSections`, the login keys and the push. An empty text passes unread, and a refusal
// passes once its error is read.
void NetManager::CheckReply(int cmd, const std::string& text) {
    if (text.empty()) return;
    ReadWithContext(cmd, text, [&](const Shared<BaseCommand>& reply) {
        const engine::Json json = JsonOfReply(text);
        LastChecked() = CheckedReply{text, json};
        // The records that it makes draw chances, which the game's own reading of the reply must draw the same.
        const engine::RandomAside aside;
        reply->ReadError(json);
        if (!reply->errorMsg.empty()) return;
        reply->CommonInfo(json);
        // The result is dropped, since only a failure to read it matters here. Replies that are
        // checked come from the local server, hence `true`.
        MailOf(json, true);
        reply->PaseData(json);
    });
}

void NetManager::ReadReply(int cmd, const Shared<BaseCommand>& reply, const std::string& text, bool isLocal) {
    const engine::Json json = JsonOfCheckedReply(text);
    reply->ReadError(json);
    if (!reply->errorMsg.empty()) {
        // `CommonInfo` does not run for a refused reply, so the maps have to be read on their own
        // before they can be handed over.
        reply->ReadMapView(json);
        HandOverMapView(*reply);
        return ReactToError(cmd, reply->errorMsg);
    }

    reply->CommonInfo(json);
    ssid = reply->ssid;
    // When `PaseData` runs below, the managers already hold this reply's shared sections. In
    // `CheckReply` they still hold what came before.
    HandOverSections(*reply);
    if (const std::optional<SCMD59002> mails = MailOf(json, isLocal)) MailManager::Instance().UpdateMailList(*mails);
    if (json.Has("pid")) RoleManager::Instance().SetPlayerId(ReplyObject(json).Int("pid"));
    reply->PaseData(json);
    // This has to follow `CommonInfo`, which fills the training goods that the login hands on.
    if (cmd == NetWorkCMD::LOGIN) ReadLoginKeys(*reply, json);

    reply->ReadInfo(json);
    // Local and network requests are kept apart, and the reply goes out with the one from its own
    // side.
    PushReviceData(cmd, reply, isLocal ? localRequest_ : netRequest_);
    if (!reply->infoMsg.empty()) BaseManager::AlertMessageTip(reply->infoMsg);
}

void NetManager::ReactToError(int cmd, const std::string& error) {
    // A lost login ends here, with neither a tip nor `OnRefused`.
    if (error == "NOT_LOGIN") return SceneManager::Instance().OnLogout();

    // Servers send errors as texts in the player's language, not as keys.
    if (error == TextOf("CASH_NOT_ENOUGH")) {
        CurrentScene()->CheckBuyCash();
    } else if (error == TextOf("GOLD_NOT_ENOUGH")) {
        CurrentScene()->CheckBuyGold();
    } else if (error == TextOf("ROLE_LEVEL_NOT_REACH")) {
        CurrentScene()->ShowWindow("UseDaoJuWin");
    } else {
        DebugPrint::Log(engine::Quoted(error));
    }
    BaseManager::AlertMessageTip(error);
    OnRefused(cmd);
}

// A refused scene entry raises the failure event whatever the current scene is. A refused fight
// result matters only while its own kind of scene is still current: an arena result refused after
// the player has left the arena does nothing here.
void NetManager::OnRefused(int cmd) {
    auto& scenes = SceneManager::Instance();
    if (cmd == NetWorkCMD::ENTER_SCENE) return scenes.IntoSenceFailedDelegateEvent();
    const int scene = scenes.CurSceneInfoVo->type;
    if ((cmd == NetWorkCMD::ARENA_SUBMIT_RESULT && scene == GameSenceType::ARENA_SENCE) ||
        (cmd == NetWorkCMD::CHALLENGE_SUBMIT && scene == GameSenceType::CHALLENGE_SENCE)) {
        CurrentScene()->OnResultLost();
    }
}

// `Elements` gives an empty list for an absent section, so empty means "not told" and the manager
// keeps what it has. The player's record is the exception: it is passed on without a test, even
// when the reply had no "playerinfo".
void NetManager::HandOverSections(const BaseCommand& reply) {
    auto& friends = FriendManager::Instance();
    auto& maps = MapManager::Instance();
    auto& shop = ShopManager::Instance();

    RoleManager::Instance().setRoleBaseInfo(reply.playerInfo);
    if (!reply.goodsList.empty()) BagPackManager::Instance().UpdateGoodsInfo(reply.goodsList);
    if (!reply.skillList.empty()) SkillManager::Instance().UpdateSkill(reply.skillList);
    if (!reply.friendList.empty()) friends.UpdateFriendList(reply.friendList);
    if (!reply.friendApplyList.empty()) friends.UpdateFriendApplyList(reply.friendApplyList);
    // This list and the two shop lists replace the manager's own outright, while most others go
    // through an update method.
    if (!reply.friendRecommondList.empty()) friends.recommList = reply.friendRecommondList;
    if (!reply.taskList.empty()) TaskManager::Instance().UpdateTask(reply.taskList);
    if (!reply.dialyCheckList.empty()) DialyCheckManager::Instance().UpdateDailyCheckList(reply);
    if (!reply.tuJianVOList.empty()) GoodsListManage::Instance().UpdateTuJian(reply.tuJianVOList);
    HandOverMapView(reply);
    if (!reply.fuBenAwardList.empty()) maps.UpdateFuBenAwardList(reply.fuBenAwardList);
    if (!reply.cashShopList.empty()) shop.cashShopList = reply.cashShopList;
    if (!reply.shopGoodsList.empty()) shop.shopGoodsList = reply.shopGoodsList;
    if (!reply.newStepList.empty()) OnNewStepsFinished(reply.newStepList);
}

void NetManager::ReadLoginKeys(const BaseCommand& reply, const engine::Json& json) {
    const ReplyObject from(json);
    // "hbt" speaks for all three intervals: once it is there, a reply without "lot" or "nil"
    // throws.
    if (from.Has("hbt")) {
        HEART_BEAT_INTVAL = from.Int("hbt");
        LOGOUT_TIME_INTVAL = from.Int("lot");
        NOTICE_TIME_INTVAL = from.Int("nil");
    }
    // Assigned without a test for empty, unlike the lists in `HandOverSections`, so a login
    // without training goods clears the old ones.
    GoodsListManage::Instance().TrainGoods = reply.trainGoodsList;
    if (from.Has("challengeInfo")) {
        SCMD59001 challenge;
        // The reader of another command is borrowed for this section, and it takes the whole
        // reply, not the member object.
        challenge.PaseData(json);
        ChallengeManager::Instance().UpdateChallengeInfo(challenge);
    }
}

}  // namespace nightreap
