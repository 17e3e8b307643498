#pragma once

#include "game/base/character/character.hpp"

// The characters that take no part in the fight.
namespace nightreap {

/// A named figure.
class NPCCharacter final : public Character {
public:
    NPCCharacter() { nickNameColor = Color::Rgb(0xffeb04); }
};

class NonLiveThing final : public Character {};

/// Scenery that falls apart by itself, one clip a second.
class BasicDamage : public Character {
public:
    void OnStarted() override;
    /// Plays the clip for that much damage out of 100, unless it or a later one has played.
    virtual void Play(int hp);
    virtual void SetAnimation();

    void Describe(engine::Fields& field) override;

protected:
    std::vector<std::string> amtList;
    /// The damage that each clip stands for.
    int limit = 0;

private:
    void start();

    /// The model that has the clips.
    std::string model;
    int last = 0;
    int nowHP = 0;
};

}  // namespace nightreap
