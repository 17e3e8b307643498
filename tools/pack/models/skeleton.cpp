#include "pack/models/skeleton.hpp"

namespace pack {

int FindBone(const engine::Model& model, const Tree& name) {
    std::vector<int> matches;
    for (int i = 1; i < std::ssize(model.parts); ++i) {
        if (model.parts[i].name == name.Text()) return i;
        if (model.parts[i].name.ends_with(" " + name.text)) matches.push_back(i);
    }
    if (matches.size() != 1) name.Refuse(fmt::format("{} bones are named \"{}\"", matches.size(), name.Text()));
    return matches.front();
}

std::string OtherSide(const std::string& name) {
    std::string spaced = " " + name + " ";
    if (const size_t right = spaced.find(" R "); right != std::string::npos) {
        spaced[right + 1] = 'L';
    } else if (const size_t left = spaced.find(" L "); left != std::string::npos) {
        spaced[left + 1] = 'R';
    }
    return spaced.substr(1, name.size());
}

engine::Vec3 RestPlace(const engine::Model& model, int part) {
    // Walked up a bone at a time, as a chain of bones may be as long as the copies of an entry.
    engine::Vec3 place;
    for (; part >= 0; part = model.parts[part].parent) place += model.parts[part].position;
    return place;
}

}  // namespace pack
