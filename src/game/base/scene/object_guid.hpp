#pragma once

#include <fmt/core.h>

#include <cstdint>

namespace QelGameBaseScene::Common {

/// The id of a scene item: from the top, a type byte, a 16-bit sub id, a zero byte and a 32-bit id.
struct ObjectGuid {
    ObjectGuid(int64_t guid) : raw(guid) {}
    ObjectGuid(uint8_t type, int32_t id, int16_t subId = 0)
        : raw(static_cast<int64_t>(uint64_t{type} << 56 | uint64_t{uint16_t(subId)} << 40 | uint32_t(id))) {}

    explicit operator int64_t() const { return raw; }
    bool operator==(const ObjectGuid&) const = default;

    int32_t Id() const { return static_cast<int32_t>(raw); }
    int16_t SubId() const { return static_cast<int16_t>(raw >> 40); }
    uint8_t Type() const { return static_cast<uint8_t>(raw >> 56); }
    int32_t Hash() const { return Id() ^ static_cast<int32_t>(raw >> 32); }
    std::string ToString() const { return fmt::format("{{ {}, {} }}", int{Type()}, Id()); }

    int64_t raw;
};

}  // namespace QelGameBaseScene::Common
