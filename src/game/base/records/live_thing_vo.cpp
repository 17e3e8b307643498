/*
 * Keeps a living thing's hit points and turns its timed buffs and passive skills into healing,
 * damage and attribute bonuses. AddBuff stores timed buffs by skill id; CheckBuff then applies one
 * step of each, and TotalBuff sums their bonuses on demand. Healing and hit reports reach the
 * listeners only after the new hit points are set. Listeners may alter the buffs in mid-walk, so
 * the loops that notify ask BuffAt for the next place instead of holding an iterator.
 */
#include "game/base/records/live_thing_vo.hpp"

#include "engine/core/random.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/skill_vo.hpp"

namespace nightreap {

namespace {

// Exclusive upper bound of the masking offset; the lower bound is 1, so a stored number always
// differs from the plain one.
constexpr int kOffsetBound = 1000;

/// What a level row gives to one attribute.
float ValueFor(int type, const SkillLevelVo& level) {
    // The first group reads a row's flat values, the second its share values. Kinds without an
    // attribute, such as the hit-point ones, give 0.
    switch (type) {
        case BuffKind::kAttack: return static_cast<float>(level.Hurt);
        case BuffKind::kDef: return level.Def;
        case BuffKind::kCritHurt: return level.CritHurt;
        case BuffKind::kHit: return level.Hit;
        case BuffKind::kDodge: return level.Dodge;
        case BuffKind::kTen: return level.Ten;
        case BuffKind::kCrit: return level.Crit;
        case BuffKind::kPenetration: return level.Penetration;
        case BuffKind::kAttackShare: return level.PreHurt;
        case BuffKind::kDefShare: return level.PreDef;
        case BuffKind::kHitShare: return level.PreHit;
        case BuffKind::kDodgeShare: return level.PreDodge;
        case BuffKind::kTenShare: return level.PreTen;
        case BuffKind::kCritShare: return level.PreCrit;
        default: return 0;
    }
}

/// Whether a buff of that kind adds to that attribute.
bool CountsFor(int kind, int type) {
    // A combined buff answers for several attributes, one at a time: kDefAndTen counts for kDef
    // and for kTen, but not for their share kinds.
    switch (kind) {
        case BuffKind::kDefAndTen: return type == BuffKind::kDef || type == BuffKind::kTen;
        case BuffKind::kHitAndCrit: return type == BuffKind::kHit || type == BuffKind::kCrit;
        case BuffKind::kAttackAndCrit: return type == BuffKind::kAttack || type == BuffKind::kCrit;
        case BuffKind::kRootedWithDef: return type == BuffKind::kDef;
        case BuffKind::kRootedWithDodge: return type == BuffKind::kDodge;
        case BuffKind::kEverything: return true;
        default: return kind == type;
    }
}

bool IsInterruptedBy(const BufferVO& buff, int skillId) {
    if (!buff.skillvo) return false;
    // The ids are text, so the skill id is compared as text too; "07" would not match 7.
    const std::vector<std::string> ids = buff.skillvo->itrptIds();
    return std::find(ids.begin(), ids.end(), std::to_string(skillId)) != ids.end();
}

}  // namespace

LiveThingVo::LiveThingVo() : randNum(engine::Random::Range(1, kOffsetBound)) {}

// The sum is compared in 64 bits so that a huge heal cannot overflow past the cap. With 90 of 100
// points, adding 20 gives 100.
void LiveThingVo::AddHp(int num) { SetHp(int64_t{hp()} + num > maxHp() ? maxHp() : engine::WrapAdd(hp(), num)); }

void LiveThingVo::ChangeHp(int num, bool isplus) { ChangeHp(num != 0 ? num : isplus ? 1 : -1); }

void LiveThingVo::ChangeHp(int num) {
    if (num == 0) return;
    Heal(num);
    // The listener gets the loss as a positive number: a change of -30 is reported as damage 30.
    if (num < 0 && hitEvent) ReportHit(engine::WrapSubtract(0, num));
}

void LiveThingVo::Heal(int amount) {
    AddHp(amount);
    // Reports the amount asked for, not the gain: healing 20 at 95 of 100 points still reports 20.
    if (amount > 0) addHpEvent(amount);
}

void LiveThingVo::ReportHit(int damage) {
    if (hp() < 0) SetHp(0);
    // One record is overwritten by each report, so a listener that needs the values later must
    // copy them.
    if (!hitedVo) hitedVo = Make<HitedVo>();
    hitedVo->damage = damage;
    hitedVo->hitedhp = hp();
    hitEvent(hitedVo);
}

Shared<BufferVO> LiveThingVo::BuffAt(size_t place) const {
    return _buff && place < _buff->size() ? std::next(_buff->begin(), static_cast<ptrdiff_t>(place))->second : nullptr;
}

std::optional<int> LiveThingVo::HpChangeOf(const BufferVO& buff) const {
    if (!buff.levelVo) return std::nullopt;
    if (buff.type == BuffKind::kHp || buff.type == BuffKind::kEverything) return buff.levelVo->HP;
    // A share is taken of the maximum, not of the current points: 0.25 of 200 gives 50.
    if (buff.type == BuffKind::kHpShare) return engine::ToInt(buff.levelVo->PreHP * static_cast<float>(maxHp()));
    return std::nullopt;
}

void LiveThingVo::AddBuff(const Shared<BufferVO>& item) {
    if (!item) return;
    // Time 0 marks an instant buff, which is applied once here and never stored.
    if (item->time != 0) {
        if (_buff) _buff->Set(item->skillid, item);
    } else if (const auto change = HpChangeOf(*item); change && !HasBuffer(BuffKind::kNoHealing)) {
        Heal(*change);
    }
}

bool LiveThingVo::HasBuffer(int type) const {
    return _buff && std::any_of(_buff->begin(), _buff->end(), [type](const auto& entry) {
               return entry.second->type == type && entry.second->IsActive();
           });
}

bool LiveThingVo::HasStopMove() const {
    return HasBuffer(BuffKind::kRooted) || HasBuffer(BuffKind::kRootedWithDef) || HasBuffer(BuffKind::kRootedWithDodge);
}

bool LiveThingVo::invincible() const { return HasBuffer(BuffKind::kInvincible); }

void LiveThingVo::CheckBuff() {
    // The loop's own shared pointer keeps the buff alive while listeners run. If one calls Clean,
    // the next lookup gives none and the walk ends.
    for (size_t place = 0; const Shared<BufferVO> buff = BuffAt(place); ++place) {
        if (!buff->IsActive()) {
            // The ended buff is not erased, so it is reported again at every later step.
            removeEvent(buff->skillvo);
            continue;
        }
        const std::optional<int> change = HpChangeOf(*buff);
        if (!change) continue;
        if (*change >= 0) {
            if (!HasBuffer(BuffKind::kNoHealing)) Heal(*change);
        } else if (hitEvent) {
            // The loss is set before the report, which raises a negative result to 0: 30 points
            // with a drain of 50 become 0, with damage 50.
            SetHp(engine::WrapAdd(hp(), *change));
            ReportHit(engine::WrapSubtract(0, *change));
            // The listener has run the death, and no later buff may hit or heal the corpse.
            if (hp() <= 0) return;
        }
    }
}

float LiveThingVo::TotalBuff(int type) {
    total = 0;
    for (size_t place = 0; const Shared<BufferVO> buff = BuffAt(place); ++place) {
        // Passes the attribute asked for, not the buff's own kind, so that a combined buff yields
        // the matching column.
        if (buff->IsActive() && CountsFor(buff->type, type)) AddValue(type, *buff);
    }
    return total;
}

int LiveThingVo::TotalBuffi(int type) { return engine::ToInt(TotalBuff(type)); }

void LiveThingVo::AddValue(int type, const BufferVO& item) {
    if (item.levelVo) total += ValueFor(type, *item.levelVo);
}

void LiveThingVo::BeHitBy(int skillId) {
    for (size_t place = 0; const Shared<BufferVO> buff = BuffAt(place); ++place) {
        if (!IsInterruptedBy(*buff, skillId)) continue;
        // Marked before the event, so the listener already sees the buff as interrupted.
        buff->interrupted = true;
        removeEvent(buff->skillvo);
    }
}

void LiveThingVo::AddPassiveSkill(const Shared<SkillVo>& skillvo) {
    if (skillvo) _psvList.push_back(skillvo);
}

void LiveThingVo::AddPassiveSkill(std::vector<Shared<SkillVo>> skills) { _psvList = std::move(skills); }

std::vector<Shared<SkillVo>> LiveThingVo::GetPsvSkillsByType(int type) const {
    std::vector<Shared<SkillVo>> result;
    for (const Shared<SkillVo>& skill : _psvList) {
        // The replacing overload takes a list unchecked, so empty entries are skipped here.
        if (skill && skill->Type == type) result.push_back(skill);
    }
    return result;
}

void LiveThingVo::AddKillMstBuff() {
    // Walks a copied list, so AddBuffer may change the passive skills meanwhile.
    for (const Shared<SkillVo>& skill : GetPsvSkillsByType(BuffKind::kOnKill)) {
        if (character) character->AddBuffer(skill);
    }
}

void LiveThingVo::Die() {
    for (size_t place = 0; const Shared<BufferVO> buff = BuffAt(place); ++place) removeEvent(buff->skillvo);
    _psvList.clear();
}

void LiveThingVo::Clean() {
    character = nullptr;
    removeEvent = nullptr;
    hitEvent = nullptr;
    addHpEvent = nullptr;
    // An empty optional, unlike an empty map, makes AddBuff drop timed buffs from now on.
    _buff.reset();
}

}  // namespace nightreap
