/*
 * Reads the error, the info text and single goods, skill or player records out of reply JSON. The
 * error and info texts go through ReadString, which trims them, and stay in the command's own
 * fields.
 */
#include "net/base_command.hpp"

#include "engine/text/text.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/base/records/skill_vo.hpp"
#include "net/reply/player_sections.hpp"

namespace nightreap {

namespace {

// Gives T's blank value both for a null pointer, when the name is absent, and for the other kind:
// a stored 5 read as text gives "", not "5".
template <class T>
T ValueOrBlank(const std::variant<int, std::string>* stored) {
    const T* value = std::get_if<T>(stored);
    return value ? *value : T{};
}

}  // namespace

BaseCommand::~BaseCommand() = default;

std::string BaseCommand::ReadString(const engine::Json& value) { return engine::Trim(value.ToText()); }

void BaseCommand::ReadError(const engine::Json& reply) {
    if (!reply.IsNull()) errorMsg = ReadString(reply.Get("error"));
}

// Without "info" the earlier text stays and is returned. The reference is to this command's own
// field, so it must not outlive the command.
const std::string& BaseCommand::ReadInfo(const engine::Json& reply) {
    if (reply.Has("info")) infoMsg = ReadString(reply["info"]);
    return infoMsg;
}

Shared<GoodsInfo> BaseCommand::PaseGoodsInfo(const engine::Json& element) {
    return Make<GoodsInfo>(ReadGoods(ReplyObject(element)));
}

Shared<SkillVo> BaseCommand::PaseSkill(const engine::Json& element) {
    return Make<SkillVo>(ReadSkill(ReplyObject(element)));
}

Shared<PlayerBaseVo> BaseCommand::PaseUserInfo(const engine::Json& reply) {
    return reply.Has("userinfo") ? ReadUserInfo(ReplyObject(reply["userinfo"])) : nullptr;
}

int BaseCommand::GetValue(const std::string& name, int /*ignoredDefault*/) const {
    return ValueOrBlank<int>(data.Find(name));
}

std::string BaseCommand::GetValue(const std::string& name, const std::string& /*ignoredDefault*/) const {
    return ValueOrBlank<std::string>(data.Find(name));
}

}  // namespace nightreap
