#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// The first record of the list whose field has that value, or none.
template <class Record>
Shared<Record> FindRecord(const std::vector<Shared<Record>>& records, int Record::*field, int value) {
    for (const Shared<Record>& record : records) {
        if ((*record).*field == value) return record;
    }
    return nullptr;
}

/// All records of the list whose field has that value, in their order.
template <class Record>
std::vector<Shared<Record>> FindRecords(const std::vector<Shared<Record>>& records, int Record::*field, int value) {
    std::vector<Shared<Record>> found;
    for (const Shared<Record>& record : records) {
        if ((*record).*field == value) found.push_back(record);
    }
    return found;
}

}  // namespace nightreap
