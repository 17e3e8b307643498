#pragma once

#include "pack/game/game_content.hpp"
#include "pack/packer.hpp"

namespace pack {

class Tables;

/// Refuses the row in hand, with its file and line, when something that the game relies on does not hold.
class Checker {
public:
    Checker(Tables& tables, const GameContent& content) : game(content), tables_(tables) {}

    /// Takes a row in hand; with no row, the source as a whole.
    void At(const std::string& source, const std::string& row = {});

    /// For as long as it lives, refusals stand at the place of a record within the row in hand: a map of a city, say.
    /// A `name` ("map 105") takes the row's in them.
    class Inside {
    public:
        Inside(Checker& check, const void* record, std::string name = {});
        ~Inside();
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        Checker& check_;
        std::string outerRow_;
        Place outer_;
        int refusals_;
    };

    /// Takes each row of a table in hand in turn.
    template <class Key, class Record, class Function>
    void Each(const std::string& source, const OrderedMap<Key, Shared<Record>>& table, Function check) {
        for (const auto& [key, row] : table) {
            const std::string name = fmt::format("{}", key);
            if (WasRefused(&table, name)) continue;
            At(source, name);
            check(*row);
        }
        At(source);
    }

    bool Expect(bool holds, std::string_view reason);
    /// Where a record was written, within the content: "tables/world/map/1_ashgrove.yaml:56".
    std::string WhereIs(const void* record) const;

    /// Whether the table holds that row as it was written. The rules of a row that was refused are not checked on what
    /// could be read of it: its refusal says what to mend.
    template <class Key, class Value>
    bool HoldsWhole(const OrderedMap<Key, Value>& table, const std::type_identity_t<Key>& key) const {
        return table.Contains(key) && !WasRefused(&table, fmt::format("{}", key));
    }

    /// The row that a key refers to, or none when the reference dangles or the row was refused.
    template <class Key, class Value>
    Value Find(const OrderedMap<Key, Value>& table, const std::type_identity_t<Key>& key, std::string_view what) {
        if (HoldsWhole(table, key)) return table.Get(key);
        if (!table.Contains(key) && !MayHaveHeld(&table, fmt::format("{}", key)))
            Expect(false, fmt::format("there is no {} {}", what, key));
        return {};
    }

    Shared<GoodsBasic> Goods(int id) { return Find(game.goods, id, "goods"); }
    Shared<SkillVo> Skill(int id) { return Find(game.skills, id, "skill"); }
    /// A drop table with at least that many items.
    void Drop(int id, int leastItems = 1);
    /// A sound, unless the id is 0.
    void Sound(int id);
    /// An asset that some baker declares, unless its name is empty or "0". The refusal names the field, if any.
    void Asset(std::string_view kind, std::string_view folder, std::string_view name, std::string_view field = {},
               const Packer::Hint& hint = {});
    /// A texture of a folder such as "mstIcon". The refusal says that `what` ("the portrait") is missing, and where.
    void Texture(std::string_view folder, std::string_view name, std::string_view field, std::string_view what);

    /// The whole numbers of a list; an empty text has none.
    std::vector<int> Numbers(std::string_view text, char separator = ',');
    /// Expects one positive weight for each of the comma-separated choices.
    void Weights(std::string_view choices, std::string_view weights);
    /// A list of skills, 0 standing for none, with their weights.
    void SkillChoice(std::string_view skills, std::string_view weights);
    /// A comma-separated list of "id|..." gifts, each of `fewest` to `most` numbers.
    void Gifts(std::string_view text, size_t fewest, size_t most);

    const GameContent& game;

private:
    bool WasRefused(const void* table, const std::string& key) const;
    bool MayHaveHeld(const void* table, const std::string& key) const;

    Tables& tables_;
    /// "map 1", for the refusals.
    std::string row_;
    Place place_;
    int refusals_ = 0;
};

void CheckGoods(Checker& check);
void CheckSkills(Checker& check);
void CheckWorld(Checker& check);
void CheckProgress(Checker& check);
void CheckAssets(Checker& check);

}  // namespace pack
