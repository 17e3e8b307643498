#pragma once

#include "engine/data/json.hpp"

namespace support {

/// Complete reply sections in which every number differs from the others, so that a key read into the wrong field
/// shows. Masked numbers get `offset` added, and the record gets it as "randnum" unless it is 0.
engine::Json SamplePlayer(int offset = 0);
engine::Json SampleAttributes(int offset = 0);
engine::Json SampleGoods(int offset = 0);

/// The true number that the samples hold under a key.
int SampleValue(std::string_view key);

/// The same record with these members set.
engine::Json With(engine::Json record, std::initializer_list<engine::Json::Member> members);

}  // namespace support
