#pragma once

#include "localserver/base_modle.hpp"
#include "net/commands/award_commands.hpp"

namespace nightreap::localserver {

/// The daily check-in and its calendar.
class DialyCheckModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

    /// This month's calendar, with the days that were taken and the one that is due today.
    static Row GetDialyCheckInfo();

private:
    void DoCheckIn(const CCMD61000& request);
};

}  // namespace nightreap::localserver
