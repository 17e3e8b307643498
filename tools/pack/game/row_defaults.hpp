#pragma once

#include "pack/game/game_content.hpp"

// What a source may leave out of a row, because it follows from the rest of it. docs/content/campaign.md lists these.
namespace pack {

void FillIn(GoodsBasic& goods);
void FillIn(SkillVo& skill);
void FillIn(ActVO& act);
void FillIn(HitVO& hit);
void FillIn(MostXMlVO& monster);
void FillIn(CityVO& city);
void FillIn(BetGoodsConfigVo& draw);
void FillIn(DropVO& drop, const TableById<GoodsBasic>& goods);

/// The level table as the level-up window reads it.
TableById<PlayerLevelVO> ShownLevels(const TableById<MPlayerLevelAndExp>& levels);

}  // namespace pack
