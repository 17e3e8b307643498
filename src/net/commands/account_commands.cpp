/*
 * Converts the account, role, version and server list messages between their structs and the wire.
 * Requests list their fields as a form; replies read theirs by key through ReplyObject. The new
 * role is the exception: it checks the JSON kinds itself and reports a bad reply by a zero id.
 */
#include "net/commands/account_commands.hpp"

#include "engine/text/text.hpp"
#include "net/reply/reply_object.hpp"

namespace nightreap {

namespace {

using engine::Json;

/// Takes a member that is a JSON integer, and says whether it was one.
template <class Number>
bool TakeInteger(const Json& data, std::string_view key, Number& field) {
    // Goes by the JSON kind, so the text "5" is refused although it would parse. A refused field
    // keeps its value.
    const Json value = data.Get(key);
    if (value.kind() != Json::Kind::Int) return false;
    field = static_cast<Number>(value.ToInt());
    return true;
}

FileVO ReadFile(const ReplyObject& from) {
    return {.id = from.Int("resource_id"),
            .type = from.Text("resource_type"),
            .name = from.Text("resource_name"),
            .path = from.Text("resource_path")};
}

VersionVO ReadVersion(const ReplyObject& from) {
    from.Require("file");
    return {.id = from.Int("version_id"),
            .isappstore = from.Int("isappstore"),
            .updateURL = from.Text("updateURL"),
            .fileList = from.List("file", ReadFile)};
}

// The one "id" serves as both a_id and f_sn; address, port and count keep their defaults.
SCMD60002Node ReadServer(const ReplyObject& from) {
    return {.a_id = from.Int("id"), .d_state = static_cast<uint8_t>(from.Int("state")), .f_sn = from.Int("id")};
}

}  // namespace

void SCMD90000::PaseData(const Json& data) {
    const ReplyObject from(data);
    id = from.Int("accid");
    serverSn = from.Int("sn");
    accname = from.Text("accname");
    accountKey = from.Text("accountkey");
}

FormFields CCMD10003::paramData() const {
    return Form({{"accid", accid},
                 {"accname", accname},
                 {"sn", serverSN},
                 {"realm", realm},
                 {"career", career},
                 {"sex", sex},
                 {"name", nickName}});
}

void SCMD10003::PaseData(const Json& data) {
    // Stops at the first member that does not fit. With id 7, status 1 and a text for "realm",
    // b_status stays 1 and the later fields keep their defaults.
    const bool complete = TakeInteger(data, "id", a_roleId) && TakeInteger(data, "status", b_status) &&
                          TakeInteger(data, "realm", c0_realm) && TakeInteger(data, "career", c1_Career) &&
                          TakeInteger(data, "sex", d_sex) && TakeInteger(data, "lv", e_level) &&
                          data.Get("nickname").IsText();
    if (complete) {
        f_name = data["nickname"].ToText();
    } else {
        // The id was taken first and may already be set, so it is cleared: callers tell failure by
        // a_roleId alone.
        a_roleId = 0;
    }
}

void SCMD20001::PaseData(const Json& data) {
    const ReplyObject from(data);
    // Without "version", versionVO keeps its value, null in a new reply, so test it before use.
    if (from.Has("version")) versionVO = Make<VersionVO>(ReadVersion(from.Object("version")));
    homeurl = from.OptionalText("homeurl");
}

FormFields CCMD30008::paramData() const {
    // The round trip replaces whatever is not valid text.
    return Form({{"ac", action}, {"ap", engine::EncodeUtf8(engine::DecodeUtf8(param))}});
}

// Both lists are read from "all", into records of their own. The last server is written into the
// record that last_server already holds, so the pointer itself does not change.
void SCMD60002::PaseData(const Json& data) {
    const ReplyObject from(data);
    from.Require("all");
    all_list = from.List("all", ReadServer);
    recom_list = from.List("all", ReadServer);
    *last_server = ReadServer(from.Object("last"));
}

}  // namespace nightreap
