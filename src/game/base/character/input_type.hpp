#pragma once

namespace nightreap {

/// The kinds of player input that can be locked. `ALL` stands for `MOVE` and `ATTACK_ALL`, and that for the last three.
enum class InputType {
    NONE = 0,
    ALL = 2,
    MOVE = 4,
    ATTACK_ALL = 8,
    ATTACK_MAIN = 16,
    /// Melee.
    ATTACK_JINZHANG = 32,
    /// The dodge roll.
    ATTACK_GUNDONG = 64,
};

constexpr bool Has(InputType value, InputType bit) { return (static_cast<int>(value) & static_cast<int>(bit)) != 0; }

}  // namespace nightreap
