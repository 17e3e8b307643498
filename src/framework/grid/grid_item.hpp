#pragma once

#include <map>

#include "engine/scene/component.hpp"

namespace engine::canvas {
class RectTransform;
}

namespace Loomkit {

/// One recycled row of a `DataGrid`. Its elements are reached by their path below it; an absent path does nothing.
class GridItem final : public engine::Component {
public:
    using CallBack = engine::Handler<GridItem&, int>;

    /// Fills the item again at the next `Show` even when its index stays.
    bool IsReStart = false;
    int Index = 0;

    void Init(bool useClickEvent, CallBack onItemSetData, CallBack onItemSelected, CallBack onItemClick,
              engine::Handler<int> onSelectedCB);
    void Show(int index, int selectIndex);
    void Hide();
    void Select(int selectIndex);
    void Refulsh(int selectIndex);

    void SetText(const std::string& name, std::string_view msg);
    void SetSprite(const std::string& name, std::string_view sprite, bool nativeSize);
    void SetActive(const std::string& name, bool isActive);
    bool IsActive(const std::string& name) const;
    engine::Ref<engine::canvas::RectTransform> GetTransform(const std::string& name) const;

    void Describe(engine::Fields& field) override;

private:
    template <class T>
    engine::Ref<T> Element(const std::string& name) const;
    void FindAllItemUI(const engine::Node& parent, const std::string& prefix);
    void OnClickHandler();

    /// Shown on the selected item; may be absent.
    engine::Ref<engine::Node> _selectObj;
    engine::Handler<int> _onSelectedCB;
    CallBack _onItemSelected, _onItemClick, _onItemSetData;
    bool _isActive = false;
    std::map<std::string, engine::Ref<engine::Node>> _dict;
};

}  // namespace Loomkit
