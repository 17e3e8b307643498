#pragma once

#include "localserver/base_modle.hpp"

namespace nightreap::localserver {

/// Gives gift packs. What does not fit the backpack goes by mail.
class PayMentModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

private:
    void BuyLiBao(int id);
};

}  // namespace nightreap::localserver
