#pragma once

#include <string>

namespace nightreap {

/// The texts of refusals by their codes; empty for an unknown code.
struct ErrorStrUtil {
    static std::string getTransmitStr(int index);
    static std::string getTaskStr(int index);
};

}  // namespace nightreap
