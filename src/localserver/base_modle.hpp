#pragma once

#include <optional>
#include <span>

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"
#include "localserver/config.hpp"
#include "localserver/goods_in_reply.hpp"
#include "localserver/tables/table_store.hpp"
#include "localserver/values.hpp"
#include "net/base_command.hpp"

namespace nightreap::localserver {

/// The base of every model: the reply being built, and the rules that all commands share. A model lives for one
/// command; what lasts is in the tables. The rules' bodies are in rules/, one file for each group below.
class BaseModle {
public:
    BaseModle();
    virtual ~BaseModle() = default;

    /// The reply's text, which is empty when there is nothing to say. This base answers no command.
    virtual std::string HandleCMD(int cmd, const Shared<BaseCommand>& data);
    /// The goods as the command found them: its reply then lists every row that the command changed.
    void ListGoodsChangedSince(const GoodsInReply& start) { goodsAtStart_ = &start; }

    /// Its text is taken when the command ends, so a row placed here shows later changes too.
    Row RETURN_DATA;
    const Row PLAYER_INFO;
    static constexpr int PLAYER_ID = 0;

    static std::string L(std::string_view key);
    static void SaveLog(std::string action, std::string param);

    // Masking: progress is stored with a random offset added, so that it cannot simply be searched for and edited.

    static int getRandnum();
    int PLAYER_RAND_NUM() const { return PLAYER_INFO.Int(RAND_NUM_NAME); }
    int PLAYER_LEVEL() const { return PLAYER_INFO.Real("level"); }
    /// Puts a goods row's offset on its numbers, or takes it off.
    static void AddRandNum(const Row& row, bool isAdd);
    /// Masks a save from before there was masking.
    void CheckAnti();

    // Player stats.

    /// Works the player's stats and bonuses out anew from level, equipment and VIP level.
    void CalculatePlayer();
    /// The player record, with the summary of what is worn brought up to date.
    Row getPlayerInfo();
    void SendPlayerInfo() { Reply("playerinfo", getPlayerInfo()); }

    /// What time has given back since the energy restore clock started, and where the clock then stands.
    struct RestoredEnergy {
        int points = 0;
        int64_t since = 0;
    };
    RestoredEnergy CountRestoredEnergy() const;

    // Checks and costs. A cost checks nothing: its caller has.

    bool CheckPlayerItem(std::string_view fieldname, int64_t num) const { return PLAYER_INFO.Real(fieldname) >= num; }
    bool CheckPlayerGold(int64_t num) const { return CheckPlayerItem("gold", num); }
    bool CheckPlayerCash(int64_t num) const { return CheckPlayerItem("cash", num); }
    bool CheckPlayerHonour(int64_t num) const { return CheckPlayerItem("honour", num); }
    bool CheckPlayerEnergy(int64_t num) const { return CheckPlayerItem("energy", num); }
    /// The friendship points that can be spent are the rewarded advertisements watched, not the record's "love".
    static bool CheckPlayerLove(int num);
    /// Materials stack in one row and take no backpack cell.
    static bool CheckIsMaterial(int type, int subtype);
    /// The id of the material's row when it holds that many, else 0.
    static int CheckMaterial(int goods_id, int num);
    bool CheckPlayerBackPack(int num) const;

    void CostPlayerItem(std::string_view fieldname, int num) { PLAYER_INFO.Subtract(fieldname, num); }
    void CostPlayerGold(int num) { CostPlayerItem("gold", num); }
    void CostPlayerCash(int num) { CostPlayerItem("cash", num); }
    void CostPlayerHonour(int num) { CostPlayerItem("honour", num); }
    void CostPlayerEnergy(int num);
    /// Kept in memory until the command that spends them has succeeded, when the local server saves the user record.
    static void CostPlayerLove(int num);
    /// The friendship points spent since this was last asked.
    static int TakeSpentLove();
    static void CostPlayerMaterial(int goods_id, int num);

    // Goods, mail and skills.

    /// Makes one row for each piece of equipment, or stacks a material, and answers those rows. It does not look
    /// whether the backpack has room.
    static MData GiveGoods(int goods_id, int star, int num, int location = IN_BACKPACK, int skill_id = 0);
    /// The same for a text "id" or "id|star"; answers the id of the last row, or 0.
    static int give_goods(std::string_view goods, int location, int num, int skill_id);
    static int give_goods(std::string_view goods, std::string_view location, int num, int skill_id = 0);
    /// A new, masked row that is not yet in the table.
    static Row initgoodsInfo(const GoodsBasic& basic);
    static std::string GetDropRandPro(int type, int star);
    static void AddTuJian(int goods_id, int star);
    /// Answers the id of the new mail.
    static int PushGoodsInMail(int type, const std::string& title, const std::string& content, std::string_view goods,
                               int num, const std::string& skill, const std::string& skillpro);

    static std::optional<Row> getPlayerGoodsInfo(int gid);
    /// The first row of that template, wherever it is.
    static std::optional<Row> GetPlayerGoodsByGoodsId(int goods_id);
    static MData getGoodsByLocation(int location);
    /// What the player wears of the goods that the game still has. Gear taken out of the content keeps its row and
    /// counts for nothing: its slot is empty.
    static MData WornGoods();
    /// The goods row of a part in a hole, unless it is gone or taken out of the content.
    static std::optional<Row> PartThatCounts(int gid);
    static MData getListByIds(std::string_view table, std::string_view fieldname, std::span<const int> ids);
    static MData getPlayerGoodsList(std::span<const int> ids) { return getListByIds("goods", "id", ids); }
    static MData getPlayerSkillList(std::span<const int> ids) { return getListByIds("skill", "id", ids); }
    static void delete_goods(int gid);
    static void UpdatePlayerGoodsInfo(int gid, const Row& data);
    static std::optional<Row> GetPlayerSkill(int skill_id);
    /// Answers the skill's row, which is only made when the player lacks the skill.
    static Row addPlayerSkill(int player_id, int skill_id, int level, int status);

    // Progress.

    /// Advances the tasks that wait for these operations ("name" or "name|argument") and answers the changed rows. The
    /// daily tasks of an earlier day are renewed first, and their rows come first, marked as expired.
    static MData CheckTask(const std::vector<std::string>& ops);
    static void CheckPlayerLevelUp(const Row& record);
    /// Counts a payment towards the VIP level, which rises by one at most.
    void CheckOpenVip(float price);
    void CheckNewStep(int step);
    void CheckNewStep(std::string_view step) { CheckNewStep(intval(step)); }
    static void AddNewStepLog(int step, int type, const std::string& content);

protected:
    /// Throws when the command came with another kind of request, or with none.
    template <class Request>
    static const Request& As(const Shared<BaseCommand>& data) {
        return *data.As<Request>();
    }

    void Reply(std::string_view key, Json value) { RETURN_DATA.Set(key, std::move(value)); }
    void Refuse(std::string_view textKey) { Reply("error", L(textKey)); }
    void Inform(std::string_view textKey) { Reply("info", L(textKey)); }
    void ReportTasks(const std::vector<std::string>& ops) { Reply("task", CheckTask(ops)); }
    std::string ReplyText();
    static void SavePlayer() { M("player").Save(); }

    /// Spends that much "gold", "cash" or "honour", or refuses the command. Answers whether it was paid.
    bool Pay(std::string_view currency, int64_t price);
    /// The same with a material, whose row then joins `changed`.
    bool PayMaterial(int goods_id, int num, std::string_view refusalKey, MData& changed);
    /// Adds to a masked member of the player record, stopping at the largest number that it can hold.
    void Gain(std::string_view fieldname, int64_t amount);
    /// The same by the goods id of a currency, from `GOODS_GOLD` to `GOODS_LOVE`.
    void GainCurrency(int kind, int amount);
    static bool IsCurrency(int kind) { return kind >= GOODS_GOLD && kind <= GOODS_LOVE; }
    /// Levels the player up too, and puts level and energy before and after into the reply.
    void GainExperience(int amount);
    /// Adds an entry to the reply's list of what was paid.
    void ListGain(Json goods_id, Json num);

    /// Empty for an unknown id.
    static Shared<GoodsBasic> GoodsTemplate(int goods_id);
    /// Whether the content still has the goods of that row.
    static bool IsInTheGame(const Row& goods);
    static bool IsMaterial(int goods_id);
    /// Whether an item of that type rolls random properties and switches its skill on while it is worn.
    static bool IsWearable(int type);
    bool HasRoomFor(int goods_id, int num) const { return IsMaterial(goods_id) || CheckPlayerBackPack(num); }
    /// For goods that do not fit the backpack: sends them as system mail, and says so in the reply.
    void SendByMail(int goods_id, int star, int num, const std::string& skill = {});

private:
    /// The player section as a reply carries it. The table keeps the Unix second at which the restore clock started;
    /// the reply names the energy as counted now and the seconds left to its next point, as the game's clock reads
    /// them.
    Json PlayerSectionNow() const;
    /// A computer's clock set back leaves the restore clock's start ahead of now, and the next point more than a period
    /// away, which no reply can name. The clock starts again from now, so that the game counts the same points.
    void RestartAClockSetBack();

    MData gains_;
    MData mails_;
    const GoodsInReply* goodsAtStart_ = nullptr;
    static inline int spentLove_ = 0;
};

}  // namespace nightreap::localserver
