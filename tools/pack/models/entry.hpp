#pragma once

#include <optional>
#include <span>

#include "engine/core/maths.hpp"
#include "pack/source/scope.hpp"

namespace pack {

using engine::Color;
using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

/// One map of a model's source, with the variables that it sees. Wherever it needs a number, a bare sum will do.
class Entry {
public:
    Entry(const Tree& source, const Scope& scope) : source(source), scope(scope) {}

    const Tree& source;
    const Scope& scope;

    bool Has(std::string_view key) const { return source.Find(key) != nullptr; }
    /// With its variables filled in. Refuses an entry that lacks it.
    Tree Value(std::string_view key) const;
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    float Number(std::string_view key, float fallback = 0) const;
    /// One number stands for all three.
    Vec3 Vector(std::string_view key, Vec3 fallback = {}) const;
    /// Refuses every other key.
    void Allow(std::span<const std::string_view> keys) const;

    float NumberOf(const Tree& value) const;
    /// A number or a list of them, of which there must be from `least` to `most`.
    std::vector<float> NumbersOf(const Tree& value, size_t least, size_t most) const;
    Vec3 VectorOf(const Tree& value) const;
    /// "rrggbb", "rrggbbaa" or a variable, perhaps with "*SUM" to shade it; of a list, the one that `chance` picks.
    Color ColorOf(const Tree& value, float chance) const { return ColorOf(value, chance, 0); }

private:
    Color ColorOf(const Tree& value, float chance, int depth) const;
};

}  // namespace pack
