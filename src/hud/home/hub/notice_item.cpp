#include "hud/home/hub/notice_item.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(NoticeItem);

void NoticeItem::WhenCreated() { ui::Show(noticeGo, _isNotice); }

void NoticeItem::SetIsNotice(bool isNotice) {
    _isNotice = isNotice;
    ui::Show(noticeGo, isNotice);
}

void NoticeItem::Describe(engine::Fields& field) { field("noticeGo", noticeGo); }

}  // namespace nightreap
