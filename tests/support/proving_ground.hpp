#pragma once

#include <optional>

#include "battle/characters/player_character.hpp"
#include "drive/driver.hpp"

// A real battle with no waves and no loot, on the level tests/fixtures/levels/9002.yaml. The player starts in its
// middle facing north (+z), which is up on the screen. The benchmarks use this too.
namespace support {

inline const engine::Vec3 kGroundCentre{30, 0, 30};

/// The types of the shipped monster table.
enum MonsterKind {
    kShambler = 1001,
    kRunner,
    kCrawler,
    kSpitter,
    kBrute,
    kBloater,
    kEnforcer,
    kScreamer,
    kGunrunner = 1101,
    kBailiff = 2001,
    kCrate = 3001,
    kBarrel,
};

/// A monster or prop to put into the fight: `Spawn({.kind = kBrute, .at = {0, 5}, .still = true})`.
struct Foe {
    int kind = kShambler;
    /// East and north of the ground's middle.
    engine::Vec2 at{0, 5};
    int level = 1;
    std::optional<int> hp;
    /// It neither walks nor attacks.
    bool still = false;
    /// It plays its birth; otherwise it stands there at once.
    bool rises = false;
};

/// Takes a player who is logged in there, in place of the first map, and waits until the fight runs.
void EnterProvingGround(drive::Driver& driver);

nightreap::PlayerCharacter& ThePlayer();
/// It starts with the next frame.
engine::Ref<nightreap::Character> Spawn(const Foe& foe = {});
/// Lands a hit of exactly that damage, with a skill's stagger and buff if one is named.
void Strike(nightreap::Character& target, int damage, int skillId = 0);
/// East and north of the ground's middle.
engine::Vec2 PlaceOf(const nightreap::Character& character);

}  // namespace support
