/*
 * Fills one player's row and fits its buttons to the kind of list it stands in. WhenCreated gives
 * the buttons their default captions, and SetDate then sets the player's data, replaces some
 * captions and hides what the kind does not need. The clicks are attached by the owner of the row,
 * which is why three of the buttons and friendVO are public.
 */
#include "hud/home/social/friend_item.hpp"

#include "game/base/records/social_records.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

void CaptionRowButton(Ref<Node> button, const char* key) { SetCaption(button->At("labSel"), key); }

}  // namespace

REGISTER_COMPONENT(FriendItem);

void FriendItem::WhenCreated() {
    CaptionRowButton(btnViewInfo, "LABLE_192");
    CaptionRowButton(btnGive, "LABLE_193");
    CaptionRowButton(btnAdd, "LABLE_194");
    CaptionRowButton(btnChallegen, "LABLE_195");
    ui::Show(spVIP, false);
}

void FriendItem::SetDate(const Shared<FriendVO>& vo, Kind type) {
    friendVO = vo;
    ui::Show(spVIP, vo->isVip());
    spAvatar->SetSprite(AvatarSprite(vo->sex));
    labLevel->SetText(fmt::format("Lv{}", vo->level));
    labName->SetText(vo->nickname);
    labJingJi->SetText(vo->arena_score);

    // The same two buttons serve different actions: btnViewInfo deletes a friend or accepts an
    // applicant. Kinds not named here keep the default captions.
    if (type == Kind::Friend) CaptionRowButton(btnViewInfo, "FRIEND_DELETE");
    if (type == Kind::Applicant) {
        CaptionRowButton(btnViewInfo, "FRIEND_WINDOW_AGREE");
        CaptionRowButton(btnGive, "FRIEND_WINDOW_REFUSE");
    }
    // Friend and Applicant show btnViewInfo and btnGive, SearchResult shows btnViewInfo and
    // btnAdd, and Stranger shows btnAdd alone.
    const bool canApply = type == Kind::SearchResult || type == Kind::Stranger;
    ui::Show(btnViewInfo, type != Kind::Stranger);
    ui::Show(btnGive, !canApply);
    ui::Show(btnAdd, canApply);
}

void FriendItem::Describe(engine::Fields& field) {
    field("btnViewInfo", btnViewInfo);
    field("btnGive", btnGive);
    field("btnAdd", btnAdd);
    field("btnChallegen", btnChallegen);
    field("labLevel", labLevel);
    field("labName", labName);
    field("labJingJi", labJingJi);
    field("spAvatar", spAvatar);
    field("spVIP", spVIP);
}

}  // namespace nightreap
