#pragma once

#include "game/base/records/account_records.hpp"
#include "net/base_command.hpp"

namespace nightreap {

/// `GET_ACCOUNT`: the saved account key, or the device id when there is none.
struct CCMD90000 final : BaseCommand {
    explicit CCMD90000(std::string idfa = {}) : idfa(std::move(idfa)) {}
    FormFields paramData() const override { return Form({{"idfa", idfa}}); }

    std::string idfa;
};

/// The account.
struct SCMD90000 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int id = 0;
    int serverSn = 0;
    std::string accname;
    std::string accountKey;
};

/// `LOGIN`: the account key and the server number.
struct CCMD10000 final : BaseCommand {
    explicit CCMD10000(std::string accountkey = {}, int sn = 0) : accountkey(std::move(accountkey)), sn(sn) {}
    FormFields paramData() const override { return Form({{"accountkey", accountkey}, {"sn", sn}}); }

    std::string accountkey;
    int sn;
};

/// The login reply, whose shared sections carry the player's whole state.
struct SCMD10000 final : BaseCommand {};

/// `CREATE_ROLE`. Hair and face stay on the client.
struct CCMD10003 final : BaseCommand {
    FormFields paramData() const override;

    int serverSN = 0;
    int career = 0;
    int realm = 0;
    int sex = 0;
    std::string nickName;
    int accid = 0;
    std::string accname;
    int hair = 0;
    int face = 0;
};

/// One role of the account.
struct SCMDRoleList {
    int a_roleId = 0;
    uint16_t b_status = 0;
    uint16_t c0_realm = 0;
    uint16_t c1_Career = 0;
    uint16_t d_sex = 0;
    uint16_t e_level = 0;
    std::string f_name;
};

/// The new role. `a_roleId` is 0 when a key was missing or of the wrong type.
struct SCMD10003 final : BaseCommand, SCMDRoleList {
    void PaseData(const engine::Json& data) override;
};

/// A bare state.
struct SCMD10005 final : BaseCommand {
    uint16_t a_state = 0;
};

/// Reports a bare state.
struct CCMD13001 final : BaseCommand {
    explicit CCMD13001(uint16_t a_state = 0) : a_state(a_state) {}
    FormFields paramData() const override { return Form({{"a_state", a_state}}); }

    uint16_t a_state;
};

/// `CHECK_VERSION`.
struct CCMD20001 final : BaseCommand {
    explicit CCMD20001(int version = 0) : version(version) {}
    FormFields paramData() const override { return Form({{"v", version}}); }

    int version;
};

/// The newest version, and the game server's address.
struct SCMD20001 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    Shared<VersionVO> versionVO;
    std::string homeurl;
};

/// `UPDATE_NEW_STEP`: a finished guide step.
struct CCMD30001 final : BaseCommand {
    explicit CCMD30001(std::string step = {}) : step(std::move(step)) {}
    FormFields paramData() const override { return Form({{"step", step}}); }

    std::string step;
};

/// `SEND_PLAYER_LOG`.
struct CCMD30008 final : BaseCommand {
    explicit CCMD30008(std::string action = {}, std::string param = {})
        : action(std::move(action)), param(std::move(param)) {}
    FormFields paramData() const override;

    std::string action;
    std::string param;
};

/// One server of the server list.
struct SCMD60002Node final {
    int a_id = 0;
    std::string b_ip;
    uint16_t c_port = 0;
    uint8_t d_state = 0;
    uint16_t e_count = 0;
    int f_sn = 0;
};

/// The server list.
struct SCMD60002 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    std::vector<Shared<SCMD60002Node>> all_list;
    std::vector<Shared<SCMD60002Node>> recom_list;
    Shared<SCMD60002Node> last_server = Make<SCMD60002Node>();
};

}  // namespace nightreap
