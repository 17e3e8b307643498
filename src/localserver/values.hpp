#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.hpp"

namespace nightreap::localserver {

bool IsContainer(const engine::Json& value);
/// True for null and for the empty text.
bool empty(const engine::Json& obj);
/// 0 for an empty value; anything else that is no integer throws.
int intval(const engine::Json& data);

/// Splits a value's text, keeping empty pieces. Null gives nothing.
std::optional<std::vector<std::string>> explode(char key, const engine::Json& data);
std::optional<std::vector<std::string>> explode(std::string_view key, const engine::Json& data);

/// Ignores case.
bool in_array(std::string_view item, std::span<const std::string> arr);
bool in_array(int item, std::span<const std::string> arr);

template <class T>
void array_push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
}

/// The fields of a text such as "goods|40100|3|1". Asking for a field that is not there throws.
class Pieces {
public:
    explicit Pieces(std::string_view text, char separator = '|');

    int Count() const { return static_cast<int>(pieces_.size()); }
    const std::string& operator[](int index) const;
    /// An empty field reads as 0.
    int Int(int index) const { return intval((*this)[index]); }
    int IntOrZero(int index) const { return index >= 0 && index < Count() ? Int(index) : 0; }
    /// The fields that are neither empty nor 0, as numbers.
    std::vector<int> Ids() const;
    const std::vector<std::string>& All() const { return pieces_; }

private:
    char separator_;
    std::vector<std::string> pieces_;
};

/// The entries of a comma list such as "attack|12,crit|3", without the empty ones.
std::vector<Pieces> Entries(std::string_view list);

}  // namespace nightreap::localserver
