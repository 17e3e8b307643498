#include "localserver/tables/game_tables.hpp"

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/io/files.hpp"
#include "framework/store/db_user_manager.hpp"
#include "localserver/tables/table_file.hpp"

namespace nightreap::localserver {

namespace {

using enum FieldKind;

constexpr SavedField kPlayer[] = {{"accname", Text}, {"nickname", Text}, {"energy_time", Seconds},
                                  {"weapon", Anew},  {"equip", Anew},    {"addtion_attribute", Anew},
                                  {"cloth", Anew}};
constexpr SavedField kGoods[] = {{"goods_name", Text}, {"parts", Text},          {"holes", Text},
                                 {"polish_pro", Text}, {"new_polish_pro", Text}, {"randpro", Text}};
constexpr SavedField kGoodsAttribute[] = {{"fieldname", Text}};
constexpr SavedField kAccount[] = {{"accname", Text}, {"accountkey", Text}};
constexpr SavedField kStep[] = {{"key", Text}};
constexpr SavedField kStepLog[] = {{"content", Text}};
constexpr SavedField kTask[] = {{"op", Text}, {"award", Text}, {"condition", Text}, {"end_time", Seconds}};
constexpr SavedField kMail[] = {{"title", Text},    {"content", Text},     {"award", Text},     {"skill", Text},
                                {"skillpro", Text}, {"sendtime", Seconds}, {"gottime", Seconds}};
constexpr SavedField kPayTotal[] = {{"total", Number}};
constexpr SavedField kFight[] = {{"drop", Text}, {"rand", Text}, {"f_time", Long}};
constexpr SavedField kBoxes[] = {{"items_id", Text}, {"f_time", Long}};

constexpr GameTable kGameTables[] = {{"player", Figure, kPlayer},
                                     {"player_attribute", Figure, {}},
                                     {"goods", Figure, kGoods},
                                     {"goods_attribute", Figure, kGoodsAttribute},
                                     {"skill", Figure, {}},
                                     {"player_tujian", Figure, {}},
                                     {"nr_user", Figure, kAccount},
                                     {"pnewstep", Figure, kStep},
                                     {"player_newstep_log", Figure, kStepLog},
                                     {"player_task", Figure, kTask},
                                     {"palyer_skill", Figure, {}},
                                     {"shop_limit", Figure, {}},
                                     {"mail", Figure, kMail},
                                     {"pay_total", Figure, kPayTotal},
                                     {"lbdata", Figure, {}},
                                     {"player_map", Figure, {}},
                                     {"player_fuben", Figure, kFight},
                                     {"player_fuben2", Figure, kBoxes},
                                     {"player_fuben_award", Figure, {}},
                                     {"player_dialycheck", Figure, {}},
                                     {"temp_object", Figure, {}},
                                     {"revisedgoods", Figure, {}},
                                     {"autoId", Figure, {}},
                                     {"table_sys", Figure, {}}};

}  // namespace

FieldKind GameTable::KindOf(std::string_view field) const {
    const auto named = std::ranges::find(fields, field, &SavedField::name);
    return named == fields.end() ? others : named->kind;
}

std::span<const GameTable> GameTables() { return kGameTables; }

const GameTable* GameTableNamed(std::string_view name) {
    const auto* table = std::ranges::find(kGameTables, name, &GameTable::name);
    return table == std::end(kGameTables) ? nullptr : table;
}

bool IsGameTable(std::string_view name, const MData& list) { return GameTableNamed(name) || list.record().Has(name); }

std::optional<std::string> TableOfFile(std::string_view file, const MData& list) {
    // The device's record lies among the tables, and is none of them.
    if (file == Loomkit::DBUserManager::_filename || !file.ends_with(kTableSuffix)) return std::nullopt;
    file.remove_suffix(kTableSuffix.size());
    if (!IsGameTable(file, list)) return std::nullopt;
    return std::string(file);
}

std::vector<std::string> TablesIn(const std::string& folder, const MData& list) {
    std::vector<std::string> tables;
    for (const std::string& file : engine::ListNames(folder)) {
        if (std::optional<std::string> table = TableOfFile(file, list)) tables.push_back(std::move(*table));
    }
    return tables;
}

MData ListedIn(const std::string& folder, std::string_view key) {
    try {
        return ReadList(folder, key).value_or(MData());
    } catch (const engine::DamagedFile&) {
        return {};
    }
}

}  // namespace nightreap::localserver
