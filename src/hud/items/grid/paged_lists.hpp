#pragma once

#include "engine/scene/routine.hpp"
#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "hud/items/grid/item_lists.hpp"

namespace nightreap {

/// Base of the simple paged lists, which spring to a page after a drag, mark it with a ball ("bigBall" over "ltBall1"
/// and so on) and report a picked item to `DelegateBagWindow`.
class PagedList : public GameBehaviour {
public:
    /// Lists the inventory anew.
    void RefreshData();
    void ShowGoodsInfo();
    virtual void updateItem(Node& cell, const Shared<EquipVO>& item) const;
    void updatePage();
    /// Acts on every other call.
    void OnDragFinish();

    void SelectWeapon(Ref<Node> cell) const;
    Shared<EquipVO> GetWeaponById(int id) const { return FindItem(goodsList, id); }

    void Describe(engine::Fields& field) override;

    int totalPage = 3;
    int nowPage = 0;

protected:
    struct Paging {
        float width;
        /// A drag to the left beyond this turns the page.
        float threshold;
        /// How far the box moves for a page.
        float step;
    };

    explicit PagedList(Paging paging) : paging_(paging) {}

    virtual ItemList ListGoods() const = 0;
    /// Takes the node that scrolls, where it lies now.
    void UseBox(Node& box);

    Ref<Node> boxTrans;
    std::vector<Ref<Node>> uiList;

private:
    Routine MoveBall();

    Paging paging_;
    ItemList goodsList;
    /// Where the box is bound for, and its x after the last turn.
    Vec3 viewVet3;
    float oldPX = 0;
    bool first = true;
};

/// The backpack in five columns. Its template brings the box and the cells.
class BagInfoUI final : public PagedList {
public:
    using OnChangeWindowShow = Handler<int>;

    static constexpr int ITEMCOUNT = 20;
    static constexpr int ROW_NUM = 5;
    static constexpr int WIDTH = 500;

    BagInfoUI() : PagedList({.width = WIDTH, .threshold = 100, .step = -530}) {}

    void OnStart() override;
    void updateItem(Node& cell, const Shared<EquipVO>& item) const override;

    void Describe(engine::Fields& field) override;

    bool showEquipOnly = false;
    bool showMaterialOnly = false;
    OnChangeWindowShow onChangeWindowShow;

private:
    ItemList ListGoods() const override;
};

/// Guns and armour in nine columns. It builds its cells under its child "weaponBox".
class PolishEquipListUI final : public PagedList {
public:
    static constexpr int ITEMCOUNT = 18;
    static constexpr int ROW_NUM = 9;
    static constexpr int WIDTH = 855;

    PolishEquipListUI() : PagedList({.width = WIDTH, .threshold = 171, .step = -885}) {}

    void OnAwake() override;
    void OnClickHandler(Ref<Node> button) const;
    void ReLoadBagData() {}

private:
    ItemList ListGoods() const override;

    void initUI();
    void BuildPage(int page);
};

}  // namespace nightreap
