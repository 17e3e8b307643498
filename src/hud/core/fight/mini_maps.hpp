#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

class Character;

/// Base of the mini-maps: a marker for each registered character, moved a few times a second.
class MiniMapBase : public engine::Component {
public:
    /// With the map's usual scale; with that many map units a world unit; or fitted to a world of that size.
    void ShowMap(const std::string& mapName, const std::string& bgName);
    void ShowMap(const std::string& mapName, const std::string& bgName, float scale);
    void ShowMap(const std::string& mapName, const std::string& bgName, float mapW, float mapH);

    virtual void AddCharacter(Ref<Character> character);
    void RemoveCharacter(int id);
    void ReFulsh() { ResetPos(); }

    void Describe(engine::Fields& field) override;

protected:
    struct Marked {
        Ref<Character> character;
        Ref<Node> marker;
    };

    MiniMapBase(float mapSize, float firstScale, float usualScale)
        : mapSize_(mapSize), usualScale_(usualScale), scale_(firstScale) {}

    virtual void ResetPos() = 0;
    /// A character's place on the ground, in map units.
    Vec2 Scaled(const Character& character) const;
    Ref<Node> TakeMarker();

    Ref<ui::Sprite> bg;
    /// By character id.
    OrderedMap<int, Marked> dict;

private:
    void WhenStarted() override;
    void ResetMap(const std::string& mapName, const std::string& bgName, Vec2 scale);

    Ref<ui::Label> labName;
    Ref<Node> box;
    /// The free markers.
    std::vector<Ref<Node>> uiList;
    float mapSize_;
    float usualScale_;
    Vec2 scale_;
};

/// A mini-map that stands still.
class MiniMapCS final : public MiniMapBase {
public:
    MiniMapCS();

private:
    void ResetPos() override;
};

/// A mini-map whose background moves under the player's marker.
class MiniMapFlowPlayer final : public MiniMapBase {
public:
    MiniMapFlowPlayer();

    void AddCharacter(Ref<Character> character) override;

private:
    void ResetPos() override;

    Ref<Character> player;
    Ref<Node> playerObj;
};

}  // namespace nightreap
