/*
 * Gives names without contents, which is enough to declare a pointer, a reference or a function
 * signature. Code that reads a member or creates a record has to include the header that defines
 * it. Keep the class or struct keyword equal to the definition's.
 */
#pragma once

// Forward declarations of the records, for headers that only pass them around.

namespace nightreap {

class LiveThingVo;
class PlayerBaseVo;
struct AccountVo;
struct ActStepVO;
struct ActVO;
struct AreaMonsterVO;
struct AreaVO;
struct AudioVO;
struct BuffEffectVO;
struct BufferVO;
struct CashShopVO;
struct CityVO;
struct DialyCheckVO;
struct DropVO;
struct EquipVO;
struct FriendVO;
struct FuBenAwardVO;
struct GoodsBasic;
struct GoodsInfo;
struct HitedVo;
struct HitStepVO;
struct HitVO;
struct ItemVO;
struct MailVO;
struct MapVO;
struct MemberVO;
struct MonsterVo;
struct NPCVo;
struct OpenMapVO;
struct PartVO;
struct PlayerAttributeVo;
struct RoleVO;
struct SceneInfoVo;
struct ShopGoodsVo;
struct SkillLevelVo;
struct SkillVo;
struct SociatySuperviseVO;
struct TaskVO;
struct TDropVO;
struct TrainGoodsVO;
struct TuJianVO;

}  // namespace nightreap
