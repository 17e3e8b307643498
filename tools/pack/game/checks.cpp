/*
 * Ties each rule to the place where the content breaks it. At and Inside set the row's name, its
 * place and its count of refusals; Expect reads all three when it hands a refusal to Tables.
 * Lookups and list parsers report through Expect, while assets are passed to Tables as
 * requirements with the same place. A place must therefore be set before a rule is stated.
 */
#include "pack/game/checks.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "pack/sprites/svg_sheet.hpp"
#include "pack/tables/tables.hpp"

namespace pack {

void Checker::At(const std::string& source, const std::string& row) {
    row_ = row.empty() ? source : fmt::format("{} {}", source, row);
    place_ = tables_.PlaceOf(source, row);
    refusals_ = 0;
}

// The initializers save the outer state before the body replaces it. A record without a known
// place keeps the outer place, and an empty name keeps the row's name.
Checker::Inside::Inside(Checker& check, const void* record, std::string name)
    : check_(check), outerRow_(check.row_), outer_(check.place_), refusals_(check.refusals_) {
    if (const std::optional<Place> place = check.tables_.PlaceOf(record)) check.place_ = *place;
    if (!name.empty()) check.row_ = std::move(name);
    check.refusals_ = 0;
}

// Puts the outer count back as well, so refusals within the record do not use up the row's
// allowance. Scopes must end in the reverse order of their creation, as local variables do.
Checker::Inside::~Inside() {
    check_.row_ = std::move(outerRow_);
    check_.place_ = outer_;
    check_.refusals_ = refusals_;
}

bool Checker::WasRefused(const void* table, const std::string& key) const { return tables_.WasRefused(table, key); }

bool Checker::MayHaveHeld(const void* table, const std::string& key) const { return tables_.MayHaveHeld(table, key); }

bool Checker::Expect(bool holds, std::string_view reason) {
    // One slip in a row often breaks many rules at once.
    constexpr int kMostRefusalsOfARow = 3;
    // Only failures are counted. The fourth and later ones are not reported, but the caller still
    // gets false and can stop.
    if (!holds && ++refusals_ <= kMostRefusalsOfARow) tables_.Reject(place_, fmt::format("{}: {}", row_, reason));
    return holds;
}

std::string Checker::WhereIs(const void* record) const {
    // A record without a place of its own is reported at the row in hand.
    const Place place = tables_.PlaceOf(record).value_or(place_);
    return fmt::format("{}:{}", tables_.Named(place.file), place.line);
}

void Checker::Drop(int id, int leastItems) {
    const Shared<DropVO> drop = Find(game.drops, id, "drop table");
    if (drop)
        Expect(std::ssize(drop->items) >= leastItems, fmt::format("drop table {} needs {} items", id, leastItems));
}

void Checker::Sound(int id) {
    if (id != 0) Find(game.sounds, id, "sound");
}

void Checker::Asset(std::string_view kind, std::string_view folder, std::string_view name, std::string_view field,
                    const Packer::Hint& hint) {
    // "0" is how the rows spell "none". A requirement bypasses Expect, so it does not count
    // towards the limit of refusals.
    if (!name.empty() && name != "0") tables_.Require(place_, kind, fmt::format("{}{}", folder, name), field, hint);
}

void Checker::Texture(std::string_view folder, std::string_view name, std::string_view field, std::string_view what) {
    const std::string where = fmt::format("{} is missing: draw it as a <g id=\"{}\"> in an SVG of {}/{}/", what, name,
                                          kTextureFolder, folder);
    Asset("texture", fmt::format("Texture/{}/", folder), name, field, {.text = where});
}

// A piece that is no number is refused and left out, so the result can be shorter than the list:
// "4,x,6" gives 4 and 6. Callers that compare sizes or index the result must allow for that.
std::vector<int> Checker::Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    for (const std::string& piece : engine::Split(text, separator)) {
        const auto number = engine::TryParseInt(piece);
        if (Expect(number.has_value(), fmt::format("\"{}\" is no whole number", piece))) numbers.push_back(*number);
    }
    return numbers;
}

void Checker::Weights(std::string_view choices, std::string_view weights) {
    const std::vector<int> numbers = Numbers(weights);
    // all_of also holds for an empty list, so missing weights are caught by the comparison of
    // sizes. Choices "11,12" pass with "70,30" but not with "70".
    const bool positive = std::all_of(numbers.begin(), numbers.end(), [](int weight) { return weight > 0; });
    Expect(positive && numbers.size() == engine::Split(choices, ',').size(),
           fmt::format("each of \"{}\" needs a positive weight", choices));
}

void Checker::SkillChoice(std::string_view skills, std::string_view weights) {
    Weights(skills, weights);
    for (const int id : Numbers(skills)) {
        if (id != 0) Skill(id);
    }
}

void Checker::Gifts(std::string_view text, size_t fewest, size_t most) {
    constexpr int kFriendship = 4;
    constexpr int kLastCurrency = 5;
    if (text.empty()) return;
    for (const std::string& gift : engine::Split(text, ',')) {
        const std::vector<int> fields = Numbers(gift, '|');
        // The size has to be checked before fields[0] is read, and `fewest` must be at least 1 for
        // that to suffice.
        if (!Expect(fields.size() >= fewest && fields.size() <= most,
                    fmt::format("the gift \"{}\" has the wrong number of fields", gift)))
            continue;
        Expect(fields[0] != kFriendship, "friendship that is awarded cannot be spent");
        // Ids up to 5 are currencies and have no row among the goods: a gift that starts with 5 is
        // not looked up, one that starts with 6 is.
        if (fields[0] > kLastCurrency) Goods(fields[0]);
    }
}

}  // namespace pack
