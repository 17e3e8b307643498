#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace Loomkit {

using namespace engine::vocabulary;

/// Base of the framework's single-instance classes: `T::Instance()` makes the instance on first use.
template <class T>
class Singleton : public engine::Object, public engine::Single<T> {};

}  // namespace Loomkit

/// The application shell, which stands on the framework.
namespace Tolvane {
using namespace Loomkit;
}
