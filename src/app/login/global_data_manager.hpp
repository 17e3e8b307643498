#pragma once

#include <string>

#include "framework/singleton.hpp"

namespace Tolvane {

/// Holds the login token for the shell.
struct GlobalDataManager : Loomkit::Singleton<GlobalDataManager> {
    std::string Token;
};

}  // namespace Tolvane
