#pragma once

#include "localserver/base_modle.hpp"
#include "net/commands/shop_commands.hpp"

namespace nightreap::localserver {

/// The equipment draw.
class BetModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

private:
    void BetGoods(const CCMD15300& request);
    /// Refuses the command and answers false when the player cannot pay. A ticket's row joins `goods`.
    bool PayForDraw(const CCMD15300& request, int price, MData& goods);
    void Announce(const Row& item) const;
};

}  // namespace nightreap::localserver
