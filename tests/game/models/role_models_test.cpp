/*
 * Builds dressed roles from the real models and checks the resulting node trees: skins, bones,
 * guns with their parts, and animation controllers. The fixture plugs in a fake battle kit and a
 * small weapon manager before a role is created. Dressed makes a role with a rifle, ChangeRole
 * then swaps what it holds, and most checks look at the tree after Play has run. A last test
 * covers the icons.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/records/role_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/role_utils.hpp"
#include "support/fake_battle_kit.hpp"
#include "support/window_test.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;

constexpr int kRifle = 40000, kShotgun = 40200;
constexpr int kStock = 43001, kSight = 43102, kClip = 43301, kMuffler = 43403;

class Stances final : public WeaponManager {
public:
    // Two different answers are enough to tell from a role's controller whether its weapon type
    // reached the manager.
    std::string GetAnimationControll(int type, int) const override {
        return type == 100 ? "Role/man_m4" : "Role/man_sdq";
    }
};

Shared<EquipVO> Item(int type, int goodsId) {
    const auto item = Make<EquipVO>();
    item->type = type;
    item->basicId = goodsId;
    return item;
}

Shared<EquipVO> Gun(int goodsId) {
    const Shared<EquipVO> gun = Item(1, goodsId);
    gun->gunBodyId = goodsId;
    gun->buttstockId = kStock;
    gun->cartridgeId = kClip;
    return gun;
}

// Hidden children are skipped, so a check on the names sees only what would be drawn, in the order
// of the tree.
std::vector<std::string> ShownChildren(const Node& node) {
    std::vector<std::string> names;
    for (const Ref<Node>& child : node.Children()) {
        if (child->IsActive()) names.push_back(child->name);
    }
    return names;
}

class RoleModels : public support::WindowTest {
protected:
    RoleModels() {
        Socket<BattleKit>::Plug(Make<support::FakeBattleKit>());
        SceneManager::Instance().WeaponManager = Make<Stances>();
    }

    static Node& Dressed(int sex, int outfit, float x, bool isVip = false) {
        Node& role = *RoleUtils::CreateRole(
            Make<RoleVO>(RoleVO{.sex = sex, .bodyUp = Item(5, outfit), .weapon = Gun(kRifle), .isVip = isVip}));
        // The x offset sets several roles side by side in one scene.
        role.SetLocalPose({x, 0, 0}, engine::Euler({0, 120, 0}), Vec3(1));
        return role;
    }

    static Ref<engine::SkinnedMeshRenderer> SkinOf(const Node& role) {
        return role.At("body_up").Get<engine::SkinnedMeshRenderer>();
    }
};

TEST_F(RoleModels, EachSexWearsItsOwnCutOnItsOwnBones) {
    const Node& man = Dressed(SexType::BOY, 30002, 0);
    const Node& woman = Dressed(SexType::GIRL, 30002, 2, true);
    Play();
    EXPECT_NE(SkinOf(man)->mesh, SkinOf(woman)->mesh);
    // An empty list would let the loop below pass without checking a bone.
    ASSERT_FALSE(SkinOf(woman)->bones.empty());
    // The skin has to hang on the bones of the role that wears it; tied to another skeleton it
    // would not follow her movements.
    for (const Ref<Node>& bone : SkinOf(woman)->bones) EXPECT_TRUE(bone && bone->IsWithin(woman));
    EXPECT_FALSE(Node::FindInScene("ranger_f")) << "the outfit's own model is thrown away";
    EXPECT_EQ(man.At("Shadow").LocalPosition(), Vec3(0, 3, 0));
    // The VIP role carries GWghvip and has no Shadow, while the ordinary one has its Shadow.
    EXPECT_TRUE(woman.Find("GWghvip"));
    EXPECT_FALSE(woman.Find("Shadow"));
}

TEST_F(RoleModels, GunsAndPartsAreSwappedInPlace) {
    Dressed(SexType::BOY, 30001, -1.8f);
    Node& tuned = Dressed(SexType::GIRL, 30001, 0);
    Node& swapped = Dressed(SexType::BOY, 30003, 1.8f);
    // Kept from before the swap, to show later that the old gun was destroyed and not merely
    // hidden.
    const Ref<Node> plainRifle = tuned.At(RoleUtils::GunPath(100));

    const Shared<EquipVO> rifle = Gun(kRifle);
    rifle->finderAdapterId = kSight;
    rifle->mufflerId = kMuffler;
    // A part for which this rifle has no place; the list of shown children below must not contain
    // it.
    rifle->saggingId = 50095;
    RoleUtils::ChangeRole(rifle, tuned);
    RoleUtils::ChangeRole(Gun(kShotgun), swapped);
    // An item of type 2 is no gun, so it must leave the tuned rifle in her hands even though its
    // id is the shotgun's.
    RoleUtils::ChangeRole(Item(2, kShotgun), tuned);
    auto& camera = ui::At<CameraFollow>(ResourcesManager::Instance().InstantiateTemplate("Prefab/Camera"));
    camera.lookAtOffset = 1;
    camera.SetPosition(Vec3(0, 2, -5));
    // The second call places the camera by a node instead of a point.
    camera.SetPosition(tuned);
    Play();
    Shot("dressed");

    EXPECT_FALSE(plainRifle);
    const Node& gun = tuned.At(RoleUtils::GunPath(100));
    EXPECT_THAT(ShownChildren(gun), ElementsAre("clip", "buttstock", "gunBody", "finderAdapter", "muffier"))
        << "what has no place on the gun is left out";
    EXPECT_LT(gun.At("muffier").LocalPosition().x, 0);
    EXPECT_THAT(ShownChildren(*swapped.FindBelow("B_gun")), ElementsAre("gun101"));
    // The rifle has type 100 and gets one controller from Stances, the shotgun gets the other.
    EXPECT_NE(swapped.Get<engine::Animator>()->Controller(), tuned.Get<engine::Animator>()->Controller());
}

TEST_F(RoleModels, AGunOnShowIsOneModelHeldLikeARifle) {
    Node& role = Dressed(SexType::BOY, 30001, 0);
    // The layer is set before the gun arrives, so the last check proves that a new gun takes over
    // the layer of its role.
    role.SetLayer(LayerType::LayerGUI);
    RoleUtils::ChangeRole(Gun(kShotgun), role, true);
    // With the last argument true even a shotgun hangs under the rifle's node, gun100, and comes
    // without separate parts such as gunBody.
    EXPECT_THAT(ShownChildren(*role.FindBelow("B_gun")), ElementsAre("gun100"));
    const Node& gun = role.At(RoleUtils::GunPath(100));
    EXPECT_FALSE(gun.Find("gunBody"));
    EXPECT_EQ(gun.GetInTree<engine::MeshRenderer>()->Host().Layer(), LayerType::LayerGUI);
}

TEST(Icons, AMissingOneIsThePlaceholder) {
    ResourcesManager& resources = ResourcesManager::Instance();
    const Shared<engine::Texture> placeholder = resources.LoadGoodsIcon("null");
    ASSERT_TRUE(placeholder);
    // Pointers are compared, so this asks for the very same texture and not for one that looks
    // alike.
    EXPECT_EQ(resources.LoadGoodsIcon("no_such_icon"), placeholder);
    EXPECT_EQ(resources.LoadCashShopIcon("no_such_icon"), placeholder);
    EXPECT_NE(resources.LoadGoodsIcon("rifle"), placeholder);
    // Skill icons have no placeholder: a missing one is null, and callers have to expect that.
    EXPECT_FALSE(resources.LoadSkillIcon("no_such_icon"));
}

}  // namespace
}  // namespace nightreap
