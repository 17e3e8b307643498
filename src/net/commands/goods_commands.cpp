/*
 * Reads the replies to item commands: equipping, strengthening, training, decomposing, viewing and
 * trial weapons. Most copy a few numbers into members; the decompose reply also merges its rows by
 * goods id.
 */
#include "net/commands/goods_commands.hpp"

#include "engine/text/numbers.hpp"
#include "net/reply/reply_object.hpp"

namespace nightreap {

void SCMD15010::PaseData(const engine::Json& data) { type = ReplyObject(data).OptionalInt("type"); }

void SCMD15030::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    a_type = from.Int("type");
    b_id = from.Int("id");
    c_oldId = from.Int("oldId");
}

void SCMD15062::PaseData(const engine::Json& data) { result = ReplyObject(data).Int("result"); }

void SCMD15069::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    // A reply without "state" leaves all four members as they were, zero in a fresh command.
    if (!from.Has("state")) return;
    state = from.Int("state");
    exp = from.Int("exp");
    oldlevel = from.Int("oldlevel");
    newlevel = from.Int("newlevel");
}

void SCMD15307::PaseData(const engine::Json& data) {
    materialDic.Clear();
    for (const ReplyObject& from : ReplyObject(data).Elements("material")) {
        const int id = from.Int("id");
        // Creates an empty entry for an unseen id, which the next line fills. Repeated ids share
        // one record, so rows of 2 and 3 for the same id end as a single entry of 5.
        auto& material = materialDic[id];
        if (!material) material = Make<MaterialDeComposeVO>(MaterialDeComposeVO{.goods_id = id});
        material->num = engine::AddToBalance(material->num, from.Int("num"));
    }
}

void SCMD30002::PaseData(const engine::Json& data) {
    if (data.Has("sgoods")) goodsInfo = PaseGoodsInfo(data["sgoods"]);
}

void SCMD30011::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    newWeaponId = from.Int("id");
    oldWeaponId = from.Int("oldId");
}

void SCMD30012::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    goods_id = from.Int("goods_id");
    // Parts and skills arrive as objects, of which only the id is kept.
    for (const ReplyObject& part : from.Elements("parts")) partList.push_back(part.Int("goods_id"));
    for (const ReplyObject& skill : from.Elements("skills")) skillIdList.push_back(skill.Int("skill_id"));
}

}  // namespace nightreap
