/*
 * Shows one mail with its attachment and asks the server for the goods. OnShowMailDetail fills the
 * window; a mail with an attachment waits for a tap on the button, one without is reported at
 * once. The server's reply closes the window only in the first case.
 */
#include "hud/home/mail/mail_detail_window.hpp"

#include "engine/text/text.hpp"
#include "game/base/records/social_records.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/award_commands.hpp"

namespace nightreap {

namespace {

/// By goods id, from 1.
constexpr std::array kCurrencySprites{"gold", "cash", "energy01", "love"};
constexpr Vec2 kIconSize{78, 78};

}  // namespace

REGISTER_COMPONENT(MailDetailWindow);

void MailDetailWindow::OnStart() {
    SetCaptions(*this, {{"Anchor/btnGetAll/Label", "LABLE_10"}});
    ui::OnClick(btnGetGoods, PayingTap({this, &MailDetailWindow::OnGetGoods}));
    OnReply(NetWorkCMD::MAIL_GET_GOODS, &MailDetailWindow::OnMailTaken);
    BaseWindow::OnStart();
}

void MailDetailWindow::OnShowMailDetail(Shared<MailVO> vo) {
    mailVO = std::move(vo);
    labContent->SetText(mailVO->content);
    if (!mailVO->award.empty()) return ShowAttachment(mailVO->award);
    ui::Show(goods_content, false);
    ui::Show(btnGetGoods, false);
    OnGetGoods();
}

// A currency is written as "id|amount" and an item as "id|star|amount". So "2|50" shows the cash
// icon with "X50", and "1005|3|1" shows item 1005 with three stars and "X1".
void MailDetailWindow::ShowAttachment(const std::string& award) {
    // The text may come from the game server, so any part can be missing.
    const std::vector<std::string> parts = engine::Split(award, '|');
    const auto number = [&](size_t at) { return at < parts.size() ? engine::TryParseInt(parts[at]) : std::nullopt; };
    const std::optional<int> id = number(0);
    const bool isCurrency = id && *id >= 1 && *id <= std::ssize(kCurrencySprites);
    const std::optional<int> amount = number(isCurrency ? 1 : 2);
    // If any needed part is missing or no number, both pictures and the amount stay hidden.
    const bool isSound = id && number(1) && amount;

    ui::Show(awardIcon, isSound && isCurrency);
    ui::Show(goodsbg, isSound && !isCurrency);
    labawardNum->SetText(isSound ? fmt::format("X{}", *amount) : "");
    if (!isSound) return;
    // Ids count from 1 and the array from 0, so id 1 gives "gold".
    if (isCurrency) return awardIcon->SetSprite(kCurrencySprites[*id - 1]);
    ShowItem(*id, *number(1));
}

void MailDetailWindow::ShowItem(int goodsId, int star) {
    const Shared<EquipVO> item = EquipUtils::CalculateEquipProperties(goodsId, star);
    if (!item || !item->isEquip()) return;
    goodsIcon->SetTexture(item->goodsIcon());
    goodsIcon->SetSize(kIconSize);
    EquipUtils::ShowStar(*goodsbg, star);
}

// Reads the id from mailVO, so OnShowMailDetail has to come first.
void MailDetailWindow::OnGetGoods() { SendDataToServer(NetWorkCMD::MAIL_GET_GOODS, Make<CCMD61001>(mailVO->id)); }

void MailDetailWindow::OnMailTaken() {
    // A mail without an attachment was reported on opening; closing on that reply would take the
    // text away before it is read.
    if (goods_content->IsActiveSelf()) Close();
}

void MailDetailWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labContent", labContent);
    field("goods_content", goods_content);
    field("awardIcon", awardIcon);
    field("goodsbg", goodsbg);
    field("goodsIcon", goodsIcon);
    field("labawardNum", labawardNum);
    field("btnGetGoods", btnGetGoods);
}

}  // namespace nightreap
