/*
 * Shows one city as locked or as open with a star rating, for the mode it is given. The city is
 * looked up by id when the component awakes, so ShowData has to come after that. The rating comes
 * from the city's maps, and the same result decides the locked picture, the button and the stars.
 */
#include "hud/core/map/city_item.hpp"

#include "battle/home/open_function_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

namespace {

constexpr int kMostStars = 3;

/// The fewest stars of the city's maps from the first cleared one on; none while the city is locked.
std::optional<int> StarsOf(const CityVO& city, int model) {
    bool opened = false;
    bool cleared = false;
    int stars = kMostStars;
    for (const Shared<MapVO>& map : city.maps) {
        const MapInMode progress = MapInMode::Of(*map, model);
        opened |= progress.isOpened();
        cleared |= progress.isPass();
        // Maps before the first open one are skipped, and both flags stay set once raised. With a
        // locked map, then cleared ones of 3 and 2 stars, the result goes 3, 3, 2. An open map met
        // before any cleared one sets 0, and the minimum keeps it there.
        if (opened) stars = cleared ? std::min(stars, progress.stars) : 0;
    }
    return opened ? std::optional(stars) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(CityItem);

std::string CityItem::SpecialCityLock() {
    auto& functions = OpenFunctionManager::Instance();
    if (functions.CheckFunctionOpen(FUNCTIONID::S_FUBEN)) return {};
    return TextOf("OPEN_LEVEL", {{"#", functions.GetFuncitonLockVO(FUNCTIONID::S_FUBEN)->level}});
}

void CityItem::OnAwake() {
    for (const Ref<ui::Sprite>& star : starArr) ui::Show(star, false);
    cityVO = MapManager::Instance().GetCityVOById(cityId);
    ui::OnClick(*this, {this, &CityItem::OnClick});
}

void CityItem::ShowData(int model) {
    curModel = model;
    SetData(cityVO);
}

void CityItem::SetData(const Shared<CityVO>& city) {
    if (!city) {
        ui::Show(bg, false);
        return SetOpen(false);
    }
    labName->SetText(city->name);
    if (city->id == s_cityId) {
        city->IsSpecCity = true;
        // Only the caption changes here; whether the city can be tapped still depends on its maps.
        if (const std::string lock = SpecialCityLock(); !lock.empty()) labName->SetText(lock);
    }

    const std::optional<int> stars = StarsOf(*city, curModel);
    ui::Show(bg, !stars);
    SetOpen(stars.has_value());
    for (int i = 0; i < std::ssize(starArr); ++i) {
        // A rating of 2 gives two "winstar01" and one "winstar02"; an open city rated 0 still
        // shows its stars, unlike a locked one.
        starArr[i]->SetSprite(i < stars.value_or(0) ? "winstar01" : "winstar02");
        ui::Show(starArr[i], stars.has_value());
    }
}

void CityItem::SetOpen(bool isOpen) { Get<ui::Button>()->SetEnabled(isOpen); }

void CityItem::Describe(engine::Fields& field) {
    field("cityId", cityId);
    field("bg", bg);
    field("labName", labName);
    field("starArr", starArr);
}

}  // namespace nightreap
