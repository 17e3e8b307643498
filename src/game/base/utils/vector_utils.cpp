/*
 * Splits table text into pieces at "|" and "," and parses the pieces as coordinates. The readers
 * check the count of pieces before `FromPieces` runs, while the `isVector3` pair only logs and
 * hands the text back unchanged.
 */
#include "game/base/utils/vector_utils.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/debug_print.hpp"

namespace nightreap {

namespace {

// Takes at most three pieces, one for each axis; axes without a piece stay 0.
Vec3 FromPieces(const std::vector<std::string>& pieces) {
    Vec3 vector{0};
    for (int axis = 0; axis < std::ssize(pieces); ++axis) vector[axis] = engine::ParseFloat(pieces[axis]);
    return vector;
}

}  // namespace

Vec3 VectorUtils::String2Vet3(std::string_view text) {
    const auto pieces = engine::Split(text, ',');
    return pieces.size() == 2 || pieces.size() == 3 ? FromPieces(pieces) : Vec3(0);
}

Vec3 VectorUtils::ParseExact(std::string_view text) {
    const auto pieces = engine::Split(text, ',');
    return pieces.size() == 3 ? FromPieces(pieces) : Vec3(0);
}

std::vector<Vec3> VectorUtils::String2Vet3s(std::string_view text) {
    std::vector<Vec3> vectors;
    // A piece with a wrong count still adds a zero vector, so positions in the list match the
    // text.
    for (const std::string& piece : engine::Split(text, '|')) vectors.push_back(String2Vet3(piece));
    return vectors;
}

std::string VectorUtils::isVector3(std::string_view text) {
    if (engine::Split(text, ',').size() != 3) DebugPrint::LogError("is not Vector3!");
    return std::string(text);
}

std::string VectorUtils::isVector3s(std::string_view text) {
    for (const std::string& piece : engine::Split(text, '|')) isVector3(piece);
    return std::string(text);
}

}  // namespace nightreap
