#include "framework/grid/grid_item.hpp"

#include "engine/canvas/rect_transform.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/widgets/label.hpp"
#include "engine/ui/widgets/sprite.hpp"
#include "framework/events/event_listener.hpp"
#include "framework/log/debug_print.hpp"

namespace Loomkit {

using engine::Ref;
using engine::canvas::RectTransform;

REGISTER_COMPONENT(GridItem);

void GridItem::Describe(engine::Fields& field) { field("_selectObj", _selectObj); }

void GridItem::Init(bool useClickEvent, CallBack onItemSetData, CallBack onItemSelected, CallBack onItemClick,
                    engine::Handler<int> onSelectedCB) {
    _onItemSetData = onItemSetData;
    _onItemSelected = onItemSelected;
    _onItemClick = onItemClick;
    _onSelectedCB = onSelectedCB;
    if (useClickEvent) GetOrAdd<EventListener>().OnClick = {this, &GridItem::OnClickHandler};
    _dict.clear();
    FindAllItemUI(Host(), "");
}

void GridItem::FindAllItemUI(const engine::Node& parent, const std::string& prefix) {
    for (const Ref<engine::Node>& child : parent.Children()) {
        const std::string path = prefix + child->name;
        if (_dict.emplace(path, child).second) {
            FindAllItemUI(*child, path + "/");
        } else {
            DebugPrint::LogError("同级目录不能有重复的命名");
        }
    }
}

void GridItem::Show(int index, int selectIndex) {
    if (_isActive && !IsReStart && Index == index) return;
    Index = index;
    IsReStart = false;
    _isActive = true;
    Select(selectIndex);
    Refulsh(selectIndex);
    Host().SetActive(true);
}

void GridItem::Hide() {
    _isActive = false;
    Host().SetActive(false);
}

void GridItem::Select(int selectIndex) {
    if (_isActive && _selectObj) _selectObj->SetActive(selectIndex == Index);
}

void GridItem::Refulsh(int selectIndex) {
    if (!_isActive) return;
    _onItemSetData(*this, Index);
    if (selectIndex == Index) _onItemSelected(*this, selectIndex);
}

void GridItem::OnClickHandler() {
    if (_selectObj) _onSelectedCB(Index);
    _onItemClick(*this, Index);
}

template <class T>
Ref<T> GridItem::Element(const std::string& name) const {
    const auto found = _dict.find(name);
    if (found == _dict.end() || !found->second) return {};
    if constexpr (std::is_same_v<T, engine::Node>) {
        return found->second;
    } else {
        return found->second->Get<T>();
    }
}

void GridItem::SetText(const std::string& name, std::string_view msg) {
    if (const auto label = Element<engine::ui::Label>(name)) label->SetText(msg);
}

void GridItem::SetSprite(const std::string& name, std::string_view sprite, bool nativeSize) {
    const auto image = Element<engine::ui::Sprite>(name);
    if (!image) return;
    image->SetSprite(sprite);
    if (!nativeSize) return;
    // Asked for no size, a sprite takes its own.
    image->SetSize(0, 0);
    if (const auto rect = GetTransform(name)) rect->SetSize(image->size());
}

void GridItem::SetActive(const std::string& name, bool isActive) {
    if (const auto node = Element<engine::Node>(name)) node->SetActive(isActive);
}

bool GridItem::IsActive(const std::string& name) const {
    const auto node = Element<engine::Node>(name);
    return node && node->IsActiveSelf();
}

Ref<RectTransform> GridItem::GetTransform(const std::string& name) const { return Element<RectTransform>(name); }

}  // namespace Loomkit
