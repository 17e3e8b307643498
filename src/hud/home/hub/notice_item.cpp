#include "hud/home/hub/notice_item.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/kit.hpp"

namespace nightreap {
namespace {

/// The dot is drawn for this size, whatever size its template gave it.
constexpr Vec2 kDotSize{24, 49};

}  // namespace

REGISTER_COMPONENT(NoticeItem);

void NoticeItem::WhenCreated() { ui::Show(noticeGo, _isNotice); }

void NoticeItem::SetIsNotice(bool isNotice) {
    _isNotice = isNotice;
    ui::Show(noticeGo, isNotice);
    if (const Ref<ui::Sprite> dot = noticeGo ? noticeGo->Get<ui::Sprite>() : nullptr) dot->SetSize(kDotSize);
}

void NoticeItem::Describe(engine::Fields& field) { field("noticeGo", noticeGo); }

}  // namespace nightreap
