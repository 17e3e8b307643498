#pragma once

#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace engine {
class Fields;
}

namespace nightreap {

/// One of a player's attributes, and what training adds to it.
struct Attribute {
    /// Rates have two decimals as percentages. Further ones are only the noise of a masked float.
    static double Tidy(double percentage);

    const char* key;
    double value;
    double bonus;
    const char* unit;
};

std::vector<Attribute> AttributesOf(const PlayerBaseVo& player);

/// The labels that tell of a player, in the bag and in another player's profile. The piece "hud/player_sheet" has them.
class PlayerSheet {
protected:
    void ShowSheet(const PlayerBaseVo& player) const;
    void DescribeSheet(engine::Fields& field);

private:
    Ref<ui::Label> labName;
    Ref<ui::Label> labID;
    Ref<ui::Label> labLevel;
    Ref<ui::Label> labVip;
    Ref<ui::Label> labMsg;
    Ref<ui::Slider> expro;
    Ref<ui::Label> txtProg;
};

}  // namespace nightreap
