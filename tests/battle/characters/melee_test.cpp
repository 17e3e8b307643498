/*
 * Stages crowded fights to check that a seed settles their outcome and that characters can
 * disappear at awkward moments. Brawl plays a fixed script of spawns, shots, skills and runs and
 * returns the result as text, which is compared between runs. Between two brawls StartOver has to
 * clear away what the first one left.
 */
#include <filesystem>

#include "battle/characters/outfitting.hpp"
#include "engine/core/random.hpp"
#include "game/base/character/base_skill.hpp"
#include "support/combat_test.hpp"

namespace {

using namespace nightreap;
using namespace support;

class Melee : public CombatTest {
protected:
    /// Fights a mixed crowd for a while, and describes how everyone stands then.
    std::string Brawl(uint64_t seed) {
        EnterFight({.level = 5, .clearedUpTo = 101});
        // Seeding comes after the fight is entered and before the first spawn, so draws made on
        // the way in cannot shift the sequence.
        engine::Random::Seed(seed);
        SceneManager::Instance().dropList = {1, 3, 0, 6, 2, 1, 5};
        for (int i = 0; i < 16; ++i) {
            // Spreads the crowd over an arc from -110 to 115 degrees, where 0 is north, at
            // distances of 7, 8 and 9 in turn.
            const Vec3 place = engine::Euler(Vec3(0, i * 15 - 110, 0)) * Vec3(0, 0, 7 + i % 3);
            // Counts on eight consecutive kind numbers from kShambler on; 16 monsters make two of
            // each.
            Spawn({.kind = kShambler + i % 8, .at = {place.x, place.z}, .level = 2, .rises = true});
        }
        Wait(2);
        const Finger trigger(Trigger());
        Wait(1);
        Tap("Joystick/skill1");
        Wait(0.8f);
        Snap("grenade");
        Run({0, -1}, 1.5f);
        Snap("retreat");
        Tap("Joystick/skill2");
        Run({1, 0}, 2);
        Snap("late");

        std::string outcome = fmt::format("{} kills, {} hp", CurrentScene()->SkillMonsterNum, HpOf(ThePlayer()));
        // Health and places go in unrounded, so even a tiny drift in one monster's path makes two
        // outcomes differ.
        for (const auto& [id, monster] : CurrentScene()->MonsterDic) {
            outcome +=
                fmt::format("\n{}: {} hp at {}, {}", id, HpOf(*monster), PlaceOf(*monster).x, PlaceOf(*monster).y);
        }
        return outcome;
    }

    void StartOver() {
        // The game is closed before its folder is emptied, so that the next brawl starts without
        // anything the last one stored there.
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(TestFolder())) std::filesystem::remove_all(entry);
    }
};

TEST_F(Melee, TheSameSeedGivesTheSameFight) {
    const std::string first = Brawl(7);
    EXPECT_GT(CurrentScene()->SkillMonsterNum, 0);
    StartOver();
    EXPECT_EQ(Brawl(7), first);
    StartOver();
    // Guards against an outcome that ignores the seed, which would pass the comparison above.
    EXPECT_NE(Brawl(8), first);
}

TEST_F(Melee, AnyoneMayVanishAsATargetWithAShotInTheAirOrInMidSkill) {
    EnterFight({.level = 3});
    const Finger trigger(Trigger());
    for (const int kind : {kSpitter, kBrute}) {
        // The moments cut into an attack at different stages, and the second after the removal
        // gives anything still aimed at the monster time to run on.
        for (const float moment : {0.1f, 0.6f, 0.8f}) {
            const Ref<Character> monster = Spawn({.kind = kind, .at = {0, kind == kBrute ? 1.5f : 6}, .hp = 9000});
            ASSERT_TRUE(WaitUntil([&] { return monster->_skillAct && monster->_skillAct->playing; }));
            Wait(moment);
            monster->Destroy();
            Wait(1);
            CurrentScene()->AddMainPlayer();
        }
    }

    const Ref<Character> spitter = Spawn({.kind = kSpitter, .at = {0, 6}, .hp = 9000});
    Wait(0.3f);
    Tap("Joystick/skill1");
    Wait(0.3f);
    // Now the player is replaced, with its skill and the spitter's attack possibly still under
    // way. Health is read from the new player, and both sides must still get hurt.
    CurrentScene()->AddMainPlayer();
    const int health = HpOf(ThePlayer());
    EXPECT_TRUE(WaitUntil([&] { return HpOf(ThePlayer()) < health && HpOf(*spitter) < 9000; }));
}

}  // namespace
