#pragma once

namespace nightreap {

/// How the player aims: with the stick, at the nearest monster while the stick is held, or not at all.
enum class AttackType { Menual = 1, HalfAuto = 2, Auto = 3 };

}  // namespace nightreap
