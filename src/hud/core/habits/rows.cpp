/*
 * Builds list rows from templates, reads ids back from them and marks the picked one. RebuildRows
 * clears the old rows, adds and fills the new ones through AddRow, and lays them out last, when
 * their content is known.
 */
#include "hud/core/habits/rows.hpp"

#include "engine/text/numbers.hpp"
#include "engine/ui/kit.hpp"
#include "game/base/resources/resources_manager.hpp"

namespace nightreap {
namespace {

constexpr const char* kHighlight = "selectbg";
constexpr float kFadeInSeconds = 0.4f;

}  // namespace

Node& AddRow(ui::AnyNode content, const std::string& templateName, ui::ClickHandler onClick) {
    const std::string path = ResourcesManager::HUD_Template_Path + "/" + templateName;
    const Shared<const engine::Template> source = ResourcesManager::Instance().LoadSceneTemplate(path);
    if (!source) throw Error("There is no row template {}", path);
    Node& row = ui::AddChild(content, *source);
    if (onClick) ui::OnClick(row, std::move(onClick));
    // A content node without a table is fine; its rows are then left where they are.
    if (const Ref<ui::Table> table = content->Get<ui::Table>()) table->RepositionSoon();
    return row;
}

void ClearRows(ui::AnyNode content) { ui::DestroyChildren(content); }

void LayOutRows(ui::AnyNode content) {
    if (const Ref<ui::Table> table = content->Get<ui::Table>()) table->Reposition();
}

int IdInName(ui::AnyNode row) { return engine::ParseInt(row->name); }

// The id is parsed from the label's visible text, so "labID" must hold just the number.
int ItemIdOfRow(ui::AnyNode row) { return engine::ParseInt(ui::TextOf(row, "labID")); }

void RowSelection::Pick(ui::AnyNode row, float fadeOutSeconds) {
    // Before the first pick there is no highlight to fade out.
    if (picked_) ui::FadeTo(picked_->At(kHighlight), 0, fadeOutSeconds);
    picked_ = *row;
    ui::FadeTo(row->At(kHighlight), 1, kFadeInSeconds);
}

}  // namespace nightreap
