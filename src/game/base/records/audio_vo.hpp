#pragma once

#include <string>

namespace nightreap {

/// One row of the sound table.
struct AudioVO {
    int id = 0;
    bool isBg = false;
    float volume = 1;
    std::string name;  ///< The clip under "Sounds/".
    float pitch = 1;
    bool loop = false;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "isBg", isBg);
        field(3, "volume", volume);
        field(4, "name", name);
        field(5, "pitch", pitch);
        field(6, "loop", loop);
    }
};

}  // namespace nightreap
