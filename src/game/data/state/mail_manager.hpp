#pragma once

#include "game/base/base_manager.hpp"
#include "net/commands/award_commands.hpp"

namespace nightreap {

struct MailType {
    static constexpr int FRIEND = 1;
    static constexpr int SYSTEM = 2;
};

struct MailState {
    static constexpr int NEW = 1;
    /// The attachments were taken.
    static constexpr int AWARD = 2;
};

/// The player's mails.
class MailManager : public BaseManager, public engine::Single<MailManager> {
public:
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) override;
    /// Merges the reply's mails; a held one whose award is now taken goes.
    void UpdateMailList(const SCMD59002& reply);
    void ResetMailList(const SCMD59002& reply);

    /// By id, in order of arrival.
    OrderedMap<int, Shared<MailVO>> mailList;
};

}  // namespace nightreap
