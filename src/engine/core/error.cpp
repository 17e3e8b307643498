#include "engine/core/error.hpp"

namespace engine {

void ThrowMissingObject(const char* where) {
    // The compiler's name for the failing operator ends with "T = Class]".
    std::string_view name = where;
    if (const size_t at = name.rfind("T = "); at != name.npos) name = name.substr(at + 4, name.size() - at - 5);
    throw Error("Used a missing {}", name);
}

}  // namespace engine
