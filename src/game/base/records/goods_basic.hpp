/*
 * Describes goods as the tables define them: one template for each kind, and for guns a list of
 * where each part sits. The template is mostly plain numbers and texts that Describe hands to a
 * visitor under fixed field numbers. The few methods derive their answers on demand from those
 * fields and store nothing, so changing a field is enough to change what they return.
 */
#pragma once

#include "engine/vocabulary.hpp"

namespace engine {
// Declared only, because a shared pointer to it is all this header needs; code that uses the
// texture includes the engine's own header.
class Texture;
}

namespace nightreap {

/// Where one part sits on a gun, and where the shots leave when it is fitted.
struct PartVO {
    // Reads `bulletHole`, while firePos reads `fireHole`; both parse their text again on each
    // call.
    Vec3 holePos() const;
    Vec3 firePos() const;

    int goods_id = 0;
    // Stays as text here: unlike the two hole positions, neither this nor the rotation has a
    // parsing method in the record.
    std::string v;  ///< Position.
    std::string r;  ///< Rotation in degrees.
    std::string bulletHole;
    std::string fireHole;

    void Describe(auto& field) {
        field(1, "goods_id", goods_id);
        field(2, "v", v);
        field(3, "r", r);
        field(4, "bulletHole", bulletHole);
        field(5, "fireHole", fireHole);
    }
};

/// The template of one kind of goods.
struct GoodsBasic {
    /// Whether it is a gun, a part or something worn as armour.
    bool isEquip() const;
    Shared<engine::Texture> goodsIcon() const;
    // Looks for the part's `goods_id` in `parts`. The first match is returned, or null when this
    // template has no place for that part, so check the result before using it.
    Shared<PartVO> GetPartById(int partId) const;

    int goods_id = 0;
    std::string goods_name;
    int type = 0;
    int subtype = 0;
    std::string icon;
    int useLevel = 0;
    std::string modelId;
    std::string texture;
    // A text of its own, separate from `parts`: this one says what is fitted at first, while
    // `parts` says where a part sits once fitted.
    std::string initParts;  ///< The parts that a new gun carries.
    int career = 0;
    int color = 0;
    int baseAttack = 0;
    int baseRate = 0;
    int baseClip = 0;
    int baseDef = 0;
    int baseHP = 0;
    int reloadSpeed = 0;
    int reloadMinSpeed = 0;
    std::string intro;
    int trade = 0;
    int sell = 0;
    int sell_price = 0;
    int isdrop = 0;
    int price_type = 0;
    int price = 0;
    int sex = 0;
    int level = 0;
    int forza = 0;
    int agile = 0;
    int wit = 0;
    int attrition = 0;
    int suitId = 0;
    int maxHole = 0;
    int maxStren = 0;
    int maxQuality = 0;
    int maxOverlap = 0;
    // Searched from front to back by GetPartById, so if two entries shared a goods id, the later
    // one would not be found.
    std::vector<Shared<PartVO>> parts;
    int sellLPrice = 0;
    int sellHPrice = 0;
    int baseDodge = 0;
    int baseDex = 0;  ///< The base hit rating.
    int baseTenacity = 0;
    int baseSpeed = 0;
    int crit = 0;
    int crit_hurt = 0;
    int power = 0;
    int handAtt = 0;
    int tired = 0;
    int penetration = 0;
    int energy = 0;
    int PolishProNum = 0;
    int BKBullet = 0;
    int WS_S_Time = 0;
    int WS_N_Time = 0;
    float range = 0;
    /// A new item rolls each of these stats between its base and this bound.
    int maxHp = 0;
    int maxDef = 0;
    // The matching base is `baseDex`, despite the different name: a base of 10 and a bound of 15
    // make a new item roll its hit rating between 10 and 15.
    int maxHit = 0;
    int maxDodge = 0;
    int maxCrit = 0;
    int maxTen = 0;
    int maxAttack = 0;

    // This field and the two after it have no line in Describe, so a visitor does not fill or see
    // them; they keep their defaults until other code sets them.
    int bind = 0;
    int step = 0;
    std::string other_data;

    // The numbers have gaps, at 10 to 16, 20, 27 and 55 to 57, so a field's number cannot be
    // worked out by counting lines. Keep each existing number with its name when adding, removing
    // or moving a line.
    void Describe(auto& field) {
        field(1, "goods_id", goods_id);
        field(2, "goods_name", goods_name);
        field(3, "type", type);
        field(4, "subtype", subtype);
        field(5, "icon", icon);
        field(6, "useLevel", useLevel);
        field(7, "modelId", modelId);
        field(8, "texture", texture);
        field(9, "initParts", initParts);
        field(17, "career", career);
        field(18, "color", color);
        field(19, "baseAttack", baseAttack);
        field(21, "baseRate", baseRate);
        field(22, "baseClip", baseClip);
        field(23, "baseDef", baseDef);
        field(24, "baseHP", baseHP);
        field(25, "reloadSpeed", reloadSpeed);
        field(26, "reloadMinSpeed", reloadMinSpeed);
        field(28, "intro", intro);
        field(29, "trade", trade);
        field(30, "sell", sell);
        field(31, "sell_price", sell_price);
        field(32, "isdrop", isdrop);
        field(33, "price_type", price_type);
        field(34, "price", price);
        field(35, "sex", sex);
        field(36, "level", level);
        field(37, "forza", forza);
        field(38, "agile", agile);
        field(39, "wit", wit);
        field(40, "attrition", attrition);
        field(41, "suitId", suitId);
        field(42, "maxHole", maxHole);
        field(43, "maxStren", maxStren);
        field(44, "maxQuality", maxQuality);
        field(45, "maxOverlap", maxOverlap);
        // The one nested entry: the visitor gets a list of shared PartVO records, each with a
        // Describe of its own whose numbers start again at 1.
        field(46, "parts", parts);
        field(47, "sellLPrice", sellLPrice);
        field(48, "sellHPrice", sellHPrice);
        field(49, "baseDodge", baseDodge);
        field(50, "baseDex", baseDex);
        field(51, "baseTenacity", baseTenacity);
        field(52, "baseSpeed", baseSpeed);
        field(53, "crit", crit);
        field(54, "crit_hurt", crit_hurt);
        field(58, "power", power);
        field(59, "handAtt", handAtt);
        field(60, "tired", tired);
        field(61, "penetration", penetration);
        field(62, "energy", energy);
        field(63, "PolishProNum", PolishProNum);
        field(64, "BKBullet", BKBullet);
        field(65, "WS_S_Time", WS_S_Time);
        field(66, "WS_N_Time", WS_N_Time);
        field(67, "range", range);
        field(68, "maxHp", maxHp);
        field(69, "maxDef", maxDef);
        field(70, "maxHit", maxHit);
        field(71, "maxDodge", maxDodge);
        field(72, "maxCrit", maxCrit);
        field(73, "maxTen", maxTen);
        field(74, "maxAttack", maxAttack);
    }
};

}  // namespace nightreap
