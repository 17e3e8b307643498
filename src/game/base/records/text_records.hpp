#pragma once

#include <string>

namespace nightreap {

/// A text with its key.
struct LanVO {
    std::string key;
    std::string value;

    void Describe(auto& field) {
        field(1, "key", key);
        field(2, "value", value);
    }
};

/// A text with its key and the kind of thing it names. Only the key and the text are stored.
struct GlobalLanVO : LanVO {
    int type = 0;
};

}  // namespace nightreap
