#pragma once

#include <algorithm>
#include <vector>

namespace Loomkit::ListUtil {

/// The first occurrence of each distinct element, in their order.
template <class T>
std::vector<T> Duplicate(const std::vector<T>& list) {
    std::vector<T> distinct;
    for (const T& element : list) {
        if (std::ranges::find(distinct, element) == distinct.end()) distinct.push_back(element);
    }
    return distinct;
}

inline void Desc(std::vector<int>& list) { std::ranges::sort(list, std::ranges::greater()); }
inline void Order(std::vector<int>& list) { std::ranges::sort(list); }

}  // namespace Loomkit::ListUtil
