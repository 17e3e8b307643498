#pragma once

// All that the source of a window usually needs. docs/window-system.md is the guide to it.
#include "engine/scene/fields.hpp"
#include "engine/text/numbers.hpp"
#include "engine/ui/kit.hpp"
#include "hud/core/base_window.hpp"
#include "hud/core/habits/captions.hpp"
#include "hud/core/habits/goods_slots.hpp"
#include "hud/core/habits/parking.hpp"
#include "hud/core/habits/paying.hpp"
#include "hud/core/habits/ranking_row.hpp"
#include "hud/core/habits/rows.hpp"
#include "hud/core/habits/tabs.hpp"
#include "net/net_work_cmd.hpp"
