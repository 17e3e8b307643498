#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// Shows items, and works out what they do to a player's stats.
struct EquipUtils {
    /// Signed difference texts by stat label.
    using ValueChanges = OrderedMap<std::string, std::string>;

    /// Lights the stars "Star/Star1" to "Star/Star5" of an item cell, or hides the row.
    static void ShowStar(Node& trans, const Shared<EquipVO>& item);
    static void ShowStar(Node& trans, int star);

    /// "120", or "12.5%" for ten-thousandths.
    static std::string MakeEquipPropertyValue(int num, bool isPercent);
    /// "10-20", or only the minimum when there is no maximum.
    static std::string MakeEquipBasicPropertyValue(int min, int max, bool isPercent);

    /// The backpack's item of that goods id, or else a new one of that star; none without a template.
    static Shared<EquipVO> CalculateEquipProperties(int goods_id, int star);

    /// Opens the view-only item tip, unless there is no item.
    static void ShowGoodsTips(const Shared<EquipVO>& item);
    /// The tip of an owned item.
    static void ShowGoodsTips(int gid);
    static void ShowGoodsTipsByGoodsId(int goods_id, int star = 1);
    /// The tip with the template's ranges.
    static void ShowGoodsBasicTips(int goods_id, int star = 1);

    /// The stats in which the first player is above the second, or with `valueType` false, below.
    static ValueChanges MakeValueChangeDiff(const PlayerBaseVo& playerBaseVo1, const PlayerBaseVo& playerBaseVo2,
                                            bool valueType);
    static void AddchangeValue(const std::string& name, float value, ValueChanges& dic, bool isPercentValue,
                               bool valueType);

    /// Adds an item's stats, with those of its parts and polish, to a player, or takes them away. A gun put on
    /// mounts its parts on the player; one taken off leaves none.
    static void RetPlayerProperty(PlayerBaseVo& playerBaseVo, const EquipVO& equipVO, bool isAdd);
};

}  // namespace nightreap
