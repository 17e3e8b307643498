/*
 * Fills a card from one map and opens a message panel for it on a tap. SetData keeps both the city
 * and the map, because the tap hands the two on to the panel, so it has to run first.
 */
#include "hud/core/map/fu_ben_item.hpp"

#include "game/base/records/map_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/map/fuben_msg_panel.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(FuBenItem);

void FuBenItem::OnAwake() { ui::OnClick(*this, {this, &FuBenItem::OnClick}); }

void FuBenItem::SetData(Shared<CityVO> city, Shared<MapVO> shownMap) {
    cityvo = std::move(city);
    map = std::move(shownMap);
    LBg->SetTexture(ResourcesManager::Instance().LoadTexture(ThumbnailOf(*map)));
    LTitleTxt->SetText(map->name);
    // The map's energy cost replaces the placeholder in the text: a cost of 6 puts 6 where %count%
    // stands.
    labMp->SetText(TextOf("energy", {{"%count%", map->energy1}}));
    LBestTxt->SetText(TextOf("bestlevel") + engine::ToText(map->bastLevel));
    // Hides only the full stars, so the card shows no rating.
    for (const Ref<ui::Sprite>& star : {LStart11, LStart22, LStart33}) ui::Show(star, false);
}

void FuBenItem::OnClick() {
    // Each tap makes a new panel, and the member then refers to the latest one.
    msgPanelCls = HUDManager::Instance().ShowWindow<FubenMsgPanel>("FubenMsgPanel");
    msgPanelCls->Show(cityvo, map);
}

void FuBenItem::Describe(engine::Fields& field) {
    field("labMp", labMp);
    field("LBg", LBg);
    field("LTitleBg", LTitleBg);
    field("LTitleTxt", LTitleTxt);
    field("LBestTxt", LBestTxt);
    field("LStart1", LStart1);
    field("LStart2", LStart2);
    field("LStart3", LStart3);
    field("LStart11", LStart11);
    field("LStart22", LStart22);
    field("LStart33", LStart33);
}

}  // namespace nightreap
