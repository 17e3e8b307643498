#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// Reads the positions that tables hold as text. A piece that is no number throws.
struct VectorUtils {
    /// "x,y,z", or "x,y" with z 0; any other count of pieces gives zero.
    static Vec3 String2Vet3(std::string_view text);
    /// Several of those, joined by "|".
    static std::vector<Vec3> String2Vet3s(std::string_view text);
    /// "x,y,z" only; any other count of pieces gives zero.
    static Vec3 ParseExact(std::string_view text);

    /// Logs an error unless the text has three pieces, and answers it.
    static std::string isVector3(std::string_view text);
    static std::string isVector3s(std::string_view text);
};

}  // namespace nightreap
