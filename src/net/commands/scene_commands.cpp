/*
 * Builds the forms for entering a scene and submitting a fight's result, and reads the replies
 * about drops, revival cost and rewards. Entering a scene also brings drops, so SCMD12005 inherits
 * the drop lists and their parsing from SCMD30009 and adds its own fields.
 */
#include "net/commands/scene_commands.hpp"

#include "engine/text/numbers.hpp"
#include "net/reply/reply_object.hpp"

namespace nightreap {

namespace {

/// The ids that an array holds; none when it is no array.
std::vector<int> IdsIn(const engine::Json& value) {
    std::vector<int> ids;
    if (!value.IsArray()) return ids;
    for (const engine::Json& id : value.Items()) ids.push_back(engine::ParseInt(BaseCommand::ReadString(id)));
    return ids;
}

// The items stay as the raw text of the reply; nothing is split here.
TDropVO ReadDrop(const ReplyObject& from) {
    return {.code = from.Text("code"), .drop_id = from.Int("drop_id"), .itemStr = from.Text("items")};
}

}  // namespace

FormFields CCMD12005::paramData() const {
    FormFields fields = Form({{"cityid", cityId}, {"mapid", mapId}, {"model", model}});
    // The friend is optional: friendId 5 adds uid=5, while 0 or less leaves the field out of the
    // form.
    if (friendId > 0) fields.Set("uid", engine::ToText(friendId));
    return fields;
}

void SCMD30009::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    // When "drop" is missing dropList is left alone, whereas a "drop" that is no array replaces it
    // with an empty list.
    if (from.Has("drop")) dropList = from.Value("drop", IdsIn);
    tdropList = from.List("tdrop", ReadDrop);
    overDropList = from.List("odrop", ReadDrop);
}

void SCMD12005::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    result = from.Int("result");
    sceneid = from.Int("sceneid");
    reviveCost = from.Int("revivecost");
    // The class name is needed: an unqualified call would pick this override again and never
    // return.
    SCMD30009::PaseData(data);
    userInfo = PaseUserInfo(data);
}

void SCMD20004::PaseData(const engine::Json& data) { reviveCost = ReplyObject(data).OptionalInt("revivecost"); }

FormFields CCMD15305::paramData() const {
    return Form({{"cityId", cityId},
                 {"mapId", mapId},
                 {"areaId", areaId},
                 {"gold", gold},
                 {"cash", cash},
                 {"score", score},
                 {"star", star},
                 {"level", level},
                 {"smn", monster_num},
                 {"goods", goods_str}});
}

void SCMD15305::PaseData(const engine::Json& data) {
    const ReplyObject from(data);
    gold = from.Int("gold");
    cash = from.Int("cash");
    exp = from.Int("exp");
    score = from.Int("score");
    star = from.Int("star");
    new_level = from.Int("new_level");
    old_level = from.Int("old_level");
    old_energy = from.Int("old_energy");
    new_energy = from.Int("new_energy");
}

void SCMD30010::PaseData(const engine::Json& data) { gold = ReplyObject(data).Int("gold"); }

}  // namespace nightreap
