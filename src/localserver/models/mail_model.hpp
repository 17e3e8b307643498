#pragma once

#include "localserver/base_modle.hpp"

namespace nightreap::localserver {

/// Opens mail and pays out its attachment.
class MailModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

    static MData GetAllMail() { return M("mail"); }
    static MData GetNewMail() { return M("mail").where({{"state", MAIL_NEW}}).select(); }

private:
    /// A currency and its amount, or an item with its star, count and skill.
    struct Attachment {
        int goodsId = 0;
        int star = 0;
        int num = 0;
        int skillId = 0;
    };

    /// Nothing when the award text cannot be paid, which may happen with mail from the game server.
    static std::optional<Attachment> ReadAttachment(const Row& mail);
    void GetMailGoodsAward(int id);
    void Give(const Attachment& attachment);

    MData goods_;
    MData skills_;
};

}  // namespace nightreap::localserver
