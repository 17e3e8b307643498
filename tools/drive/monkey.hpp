#pragma once

#include <map>
#include <optional>

#include "drive/driver.hpp"

namespace drive {

/// Taps and drags at random on whatever takes touches, and types awkward words into text fields. It prefers what it has
/// touched least, or the ever-present title bar would draw most of its touches. The seed decides all it does.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver) {}

    /// One tap or drag, and a pause.
    void Touch();
    /// Two fingers on two things, lifted in the same frame as two thumbs may be, and a pause. The first presses there
    /// when a point is given.
    void Chord(std::optional<engine::Vec2> first = std::nullopt);

private:
    /// Empty when no touch reaches anything.
    std::optional<engine::Vec2> ChooseTarget();

    Driver& driver_;
    std::map<std::string, int> touchesByPath_;
};

}  // namespace drive
