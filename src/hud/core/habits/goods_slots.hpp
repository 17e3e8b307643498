#pragma once

#include "engine/ui/any_node.hpp"
#include "engine/ui/fwd.hpp"

namespace nightreap {

/// The count of the first backpack stack of those goods; 0 with none.
int HeldCount(int goodsId);
/// "3/5".
std::string HeldOfNeeded(int held, int needed);
/// Writes that on a label, in red when too few are held, and says whether there are enough.
bool ShowHeldOfNeeded(ui::AnyNode label, int held, int needed);

/// Has a picture show the icon of a goods template. Its parent is named after the goods id, and a tap on the parent
/// opens their view-only tip.
void ShowGoodsIcon(ui::AnyNode picture, int goodsId);

}  // namespace nightreap
