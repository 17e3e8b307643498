/*
 * Keeps a marker for each registered character and moves them on a repeating timer. The base class
 * owns the scale, the table of characters and the pool of free markers, and each subclass decides
 * in ResetPos where the markers go. ShowMap sets the scale that Scaled applies from the next
 * refresh on.
 */
#include "hud/core/fight/mini_maps.hpp"

#include "game/base/character/character.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kFirstRefreshSeconds = 0.2f;
constexpr float kRefreshSeconds = 0.4f;
constexpr float kViewSize = 158;
constexpr float kViewCentre = kViewSize / 2;
constexpr float kMovingMapSize = 300;
constexpr const char* kPlayerMarker = "105_minMapItem_green";
constexpr const char* kOtherMarker = "105_minMapItem_blue";

// Up to 79 the background stays at 0, and beyond that it takes half the coordinate, so 100 gives
// 50. The two axes are worked out separately.
float BackgroundOffset(float playerAt) { return playerAt <= kViewCentre ? 0 : playerAt / 2; }

}  // namespace

REGISTER_COMPONENT(MiniMapCS);
REGISTER_COMPONENT(MiniMapFlowPlayer);

void MiniMapBase::WhenStarted() { Repeat(kFirstRefreshSeconds, kRefreshSeconds, &MiniMapBase::ReFulsh); }

void MiniMapBase::ShowMap(const std::string& mapName, const std::string& bgName) {
    ShowMap(mapName, bgName, usualScale_);
}

void MiniMapBase::ShowMap(const std::string& mapName, const std::string& bgName, float scale) {
    ResetMap(mapName, bgName, Vec2(scale));
}

void MiniMapBase::ShowMap(const std::string& mapName, const std::string& bgName, float mapW, float mapH) {
    // Each axis gets its own scale: a map size of 158 over a world width of 316 gives 0.5. Neither
    // size may be zero.
    ResetMap(mapName, bgName, mapSize_ / Vec2(mapW, mapH));
}

void MiniMapBase::ResetMap(const std::string& mapName, const std::string& bgName, Vec2 scale) {
    scale_ = scale;
    bg->SetSprite(bgName);
    labName->SetText(mapName);
}

void MiniMapBase::AddCharacter(Ref<Character> character) {
    // An id that is already known keeps its first entry, and no marker is taken for it.
    if (!dict.Contains(character->Id)) dict.Set(character->Id, {character, TakeMarker()});
}

void MiniMapBase::RemoveCharacter(int id) {
    // Read before Remove drops the entry that holds the marker. For an unknown id Remove fails,
    // and nothing enters the pool.
    const Ref<Node> marker = dict.Get(id).marker;
    if (!dict.Remove(id)) return;
    ui::Show(marker, false);
    uiList.push_back(marker);
}

Ref<Node> MiniMapBase::TakeMarker() {
    // A new marker is made only when the pool is empty; otherwise the one that was freed first is
    // used again.
    if (uiList.empty()) return ui::AddChild(box, BaseWindow::InstantiateHUDObject("miniMapItem"));
    const Ref<Node> marker = uiList.front();
    uiList.erase(uiList.begin());
    ui::Show(marker);
    return marker;
}

Vec2 MiniMapBase::Scaled(const Character& character) const {
    const Vec3 place = character.Host().Position();
    // The ground plane is x and z, so z becomes the map's vertical axis and the height is dropped.
    return Vec2(place.x, place.z) * scale_;
}

void MiniMapBase::Describe(engine::Fields& field) {
    field("bg", bg);
    field("labName", labName);
    field("box", box);
}

MiniMapCS::MiniMapCS() : MiniMapBase(kViewSize, 1, 0.002f) {}

void MiniMapCS::ResetPos() {
    for (const auto& [character, marker] : dict.Values()) {
        // The character may be gone while its entry remains. Its marker then stays put until
        // RemoveCharacter is called.
        if (!character) continue;
        // Both axes are mirrored: a scaled place of (20, 30) puts the marker at (138, 128).
        marker->SetLocalPosition({kViewSize - Scaled(*character), 0});
        if (character->CharacterType == CharacterType::PLAYER) ui::SetSprite(marker, kPlayerMarker);
        if (character->CharacterType == CharacterType::OTHER_PLAYER) ui::SetSprite(marker, kOtherMarker);
    }
}

MiniMapFlowPlayer::MiniMapFlowPlayer() : MiniMapBase(kMovingMapSize, 3, 3) {}

void MiniMapFlowPlayer::AddCharacter(Ref<Character> character) {
    // The player stays out of the table and has a marker of its own, which is taken once and kept
    // if the player is replaced.
    if (character->CharacterType != CharacterType::PLAYER) return MiniMapBase::AddCharacter(character);
    player = character;
    if (!playerObj) playerObj = TakeMarker();
    ui::SetSprite(playerObj, kPlayerMarker);
}

void MiniMapFlowPlayer::ResetPos() {
    if (!player) return;
    ui::Place(playerObj, kViewCentre, kViewCentre);
    const Vec2 playerPos = Scaled(*player);
    const Vec2 bgPos{BackgroundOffset(playerPos.x), BackgroundOffset(playerPos.y)};
    ui::Place(bg, bgPos.x, bgPos.y);
    for (const auto& [character, marker] : dict.Values()) {
        if (!character) continue;
        // Shifted by the background's own offset: with (50, 0), a scaled place of (100, 40)
        // becomes (150, 40).
        marker->SetLocalPosition({Scaled(*character) + bgPos, 0});
        ui::SetSprite(marker, kOtherMarker);
    }
}

}  // namespace nightreap
