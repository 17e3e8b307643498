/*
 * Pays out what is attached to the player's mails, for a single mail or all of them at once. The
 * text of an award is read into an attachment, which is given as currency or as goods with an
 * optional skill, and the mail is then closed. Goods and skills gather in members over the whole
 * run, so that one reply can list them together.
 */
#include "localserver/models/mail_model.hpp"

#include "engine/core/log.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "localserver/times.hpp"
#include "net/commands/award_commands.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {
namespace {

constexpr int kEveryMail = -1;

std::optional<int> CountAt(const Pieces& award, int index) {
    const auto number = index < award.Count() ? engine::TryParseInt(award[index]) : std::nullopt;
    // An absent number compares as less than 0, so text that is not a number and a negative one
    // both give nothing.
    return number >= 0 ? number : std::nullopt;
}

void CloseMail(const Row& mail) {
    mail.Set("state", C("MAIL_AWAR"));
    mail.Set("gottime", time());
    M("mail").Remove(mail);
    M("mail").Save();
}

}  // namespace

std::string MailModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    if (cmd == NetWorkCMD::MAIL_GET_GOODS) GetMailGoodsAward(As<CCMD61001>(data).id);
    return ReplyText();
}

// A currency needs two numbers, its kind and amount, so "3|50" is 50 of currency 3 if that is one.
// Goods need three, the last being the amount, and a known template. An amount of 0 is paid as 1.
std::optional<MailModel::Attachment> MailModel::ReadAttachment(const Row& mail) {
    const Pieces award(mail.Text("award"));
    const auto kind = CountAt(award, 0);
    const auto second = CountAt(award, 1);
    const auto third = CountAt(award, 2);
    if (kind && second && IsCurrency(*kind)) return Attachment{.goodsId = *kind, .num = std::max(*second, 1)};
    if (kind && second && third && GoodsTemplate(*kind)) {
        return Attachment{*kind, *second, std::max(*third, 1), mail.IntOrZero("skill")};
    }
    engine::LogError("Mail {} has an award that cannot be paid: \"{}\"", engine::Quoted(mail.Text("id")),
                     engine::Quoted(mail.Text("award")));
    return std::nullopt;
}

void MailModel::GetMailGoodsAward(int id) {
    // The matches are gathered first, so closing a mail can remove it from the table while the
    // loop goes on.
    const MData mails = M("mail").Filter(
        [id](const Row& mail) { return (id == kEveryMail || mail.Int("id") == id) && mail.Int("state") != MAIL_AWAR; });
    bool openedAny = false;
    bool isFull = false;
    bool isUnpaid = false;
    for (const Row& mail : mails) {
        if (empty(mail["award"])) {
            // A mail without an award is closed when it is opened by itself; opening all leaves it
            // where it is.
            if (id != kEveryMail) CloseMail(mail);
            continue;
        }
        const auto attachment = ReadAttachment(mail);
        if (attachment) {
            isFull = !IsCurrency(attachment->goodsId) && !HasRoomFor(attachment->goodsId, attachment->num);
            // The first item that does not fit ends the run, and its mail and those after it stay
            // for later.
            if (isFull) break;
            Give(*attachment);
        }
        // Kept, it would be tried again at every opening and never paid.
        isUnpaid = isUnpaid || !attachment;
        CloseMail(mail);
        openedAny = true;
    }
    // Refused only if no mail was closed; otherwise the reply has to report what was already
    // handed out.
    if (isFull && !openedAny) return Refuse("BACKPACK_IS_FULL");

    ReportTasks({"goods"});
    Reply("goods", goods_);
    std::vector<std::string> news;
    // A full backpack takes the place of the success text, even when earlier mails were paid.
    if (isFull || !goods_.IsNull()) news.push_back(L(isFull ? "BACKPACK_IS_FULL" : "MAIL_GET_GOODS_SUCCESS"));
    if (isUnpaid) news.push_back(L("MAIL_AWARD_UNPAID"));
    if (!news.empty()) Reply("info", engine::Join(news, "\n"));
    Reply("skills", skills_);
    Reply("mail", mails);
    SendPlayerInfo();
}

void MailModel::Give(const Attachment& attachment) {
    if (IsCurrency(attachment.goodsId)) {
        GainCurrency(attachment.goodsId, attachment.num);
        return ListGain(engine::ToText(attachment.goodsId), attachment.num);
    }
    // The skill is added before the item that carries it, and both get the same id.
    if (attachment.skillId != 0) skills_.Note(addPlayerSkill(PLAYER_ID, attachment.skillId, 1, 0));
    goods_.Note(GiveGoods(attachment.goodsId, attachment.star, attachment.num, IN_BACKPACK, attachment.skillId));
    ListGain(attachment.goodsId, attachment.num);
}

}  // namespace nightreap::localserver
