#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The stored value of one template field; the field's type says which members count.
struct FieldValue {
    /// The field's name, for the members of a component or record.
    std::string name;
    std::string text;
    /// A flag, number or enumerator; the index of a node or component in the template, or -1 for none.
    double number = 0;
    /// The elements of a list, vector, colour or curve; the members of a component or record.
    std::vector<FieldValue> items;
};

}  // namespace engine
