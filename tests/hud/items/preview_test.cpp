/*
 * Tests the models shown beside the item windows: a single gun on a stand and the dressed
 * character in the bag. The gun tests call WeaponShow directly, without a window. The character
 * tests open the bag through OpenDoll, then change what is worn and read back the slots, the
 * clothes mesh or the layer. Several of them keep an old value to compare with, since a model or
 * part is replaced and not altered in place.
 */
#include "engine/render/mesh_renderer.hpp"
#include "game/base/kinds.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/bag/bag_window.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "hud/items/preview/rehandling_player.hpp"
#include "hud/items/preview/weapon_show.hpp"
#include "hud/items/profile/player_info_ui.hpp"
#include "support/item_window_test.hpp"

namespace nightreap {
namespace {

class Previews : public support::ItemWindowTest {
protected:
    // The result lives in the bag's tree and is valid only as long as that window is open.
    static PlayerInfoUI& OpenDoll() {
        const Ref<BagWindow> bag = Open<BagWindow>("BagBgWindow");
        Play();
        return *bag->Host().GetInTree<PlayerInfoUI>();
    }

    // Looked up anew on each call, because the character can be rebuilt and an old reference would
    // then point to the former one.
    static Node& Character() { return *ui::At<RehandlingPlayer>(At("playerBox")).player; }
    static auto Clothes() { return ui::At<engine::SkinnedMeshRenderer>(Character(), "body_up").mesh; }
    static Shared<EquipVO> InSlot(const std::string& slot) {
        return ui::At<WeaponItem>(At(slot + "/WeaponItem")).equipVO;
    }
};

TEST_F(Previews, AGunTurnsSidewaysAndSwapsItsParts) {
    WeaponShow& preview = Node::Create("stand").Add<WeaponShow>();
    const Shared<EquipVO> gun = ViewOf(Give(kRifle));
    preview.ShowWeapon(gun);
    // Showing a gun a second time must replace the first model, so the stand still has one child.
    const Ref<Node> box = preview.ShowWeapon(gun, {}, Vec3(1));
    EXPECT_EQ(preview.Host().ChildCount(), 1);

    // The sideways 90 makes a quarter turn, and the 40 up must not tilt the gun. RotateWeapon then
    // adds another quarter, from x 1 to z -1.
    preview.OnDrag({90, 40});
    EXPECT_NEAR(box->Forward().x, 1, 1e-4);
    preview.RotateWeapon();
    EXPECT_NEAR(box->Forward().z, -1, 1e-4);

    const Ref<Node> clip = box->Find(WeaponItemType::STR_CLIP);
    // The position is read before the change, as the new clip has to sit where the old one was.
    const Vec3 mount = clip->LocalPosition();
    const int partCount = box->ChildCount();
    preview.Change(GoodsType::SUB_TYPE_6, "clip_3", "");
    preview.Change(GoodsType::SUB_TYPE_4, "muffler_1", "");
    preview.Change(GoodsType::SUB_TYPE_3, "clip_3", "");
    // The old clip is already on its way out while the new one is found under the same name.
    EXPECT_TRUE(clip->IsLeaving());
    EXPECT_EQ(box->At(WeaponItemType::STR_CLIP).LocalPosition(), mount);
    EXPECT_EQ(box->ChildCount(), partCount);
}

TEST_F(Previews, TheDollFollowsWhatIsPutOnAndTakenOff) {
    const int hat = Wear(kHat)->id;
    PlayerInfoUI& doll = OpenDoll();
    EXPECT_EQ(InSlot("hat")->id, hat);
    doll.OnEquipGoodsCallBack(hat, false);
    EXPECT_FALSE(InSlot("hat"));

    const auto plainClothes = Clothes();
    doll.OnEquipGoodsCallBack(Give(kOutfit)->id, true);
    EXPECT_EQ(InSlot("fashion")->basicId, kOutfit);
    EXPECT_NE(Clothes(), plainClothes);

    Tap("btnTrunRight");
    // One tap turns the character by 30 degrees, whose sine is 0.5.
    EXPECT_NEAR(Character().Forward().x, 0.5f, 1e-4);
}

TEST_F(Previews, AnotherPlayersSlotsAreNotRefreshedFromOurInventory) {
    const Shared<PlayerBaseVo> other = NewPlayer();
    other->defCloth = kOutfit;
    other->goodsList = {GoodsListManage::Instance().MakeGoodsInfoByTypeId(kShotgun)};
    // The other player's shotgun gets the id of our own hat. A refresh that looked the id up in
    // our inventory would put the hat into the gun slot.
    other->goodsList[0]->id = Give(kHat)->id;
    PlayerInfoUI& doll = OpenDoll();
    doll.playerBaseVo = other;
    doll.ShowPlayerEquip();
    doll.ReFreshData(other);
    EXPECT_EQ(InSlot("gun1")->basicId, kShotgun);
}

TEST_F(Previews, ACharacterRebuiltBehindAModalWindowStaysHidden) {
    OpenDoll();
    BaseWindow::AlertMessageBox("Wait");
    // A new record rebuilds the character while the message box is up. The new body must take the
    // hidden layer too, or it would show through the box.
    RoleManager::Instance().setRoleBaseInfo(NewPlayer());
    EXPECT_EQ(Character().At("body_up").Layer(), kHiddenWindowLayer);
}

}  // namespace
}  // namespace nightreap
