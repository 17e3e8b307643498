/*
 * Copies 32-bit integers to and from raw addresses, and collects a record's fields in number order
 * by running its `describe`.
 */
#include "engine/data/proto_type.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/error.hpp"

namespace engine::proto {

int32_t LoadInt(const void* value) {
    int32_t number = 0;
    std::memcpy(&number, value, sizeof number);
    return number;
}

void StoreInt(void* value, int32_t number) { std::memcpy(value, &number, sizeof number); }

FieldList::FieldList(void* record, const Type& type) {
    constexpr size_t kUsualMost = 32;
    fields_.reserve(kUsualMost);
    type.describe(record, *this);
}

void FieldList::Add(const Field& field) {
    // The lower bound is both the duplicate check and the place to insert: with 1 and 3 listed, 2
    // goes before 3, while another 3 throws.
    const auto place = std::ranges::lower_bound(fields_, field.number, {}, &Field::number);
    if (field.number < 1 || (place != fields_.end() && place->number == field.number)) {
        throw Error("The field \"{}\" cannot have the number {}", field.name, field.number);
    }
    fields_.insert(place, field);
}

}  // namespace engine::proto
