#pragma once

#include "game/base/records/role_records.hpp"
#include "localserver/base_modle.hpp"
#include "net/commands/account_commands.hpp"

namespace nightreap::localserver {

/// The account, role creation, the login that hands the client its whole state, and the finished guide steps.
class AccountModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

private:
    void GetUserAccount(const CCMD90000& request);
    void OnLogin();
    void CreateRole(const CCMD10003& request);
    void WritePlayer(const CCMD10003& request, const CareerVO& career);
    static void UpdateNewStep(const CCMD30001& request);
};

}  // namespace nightreap::localserver
