#pragma once

#include "game/base/base_manager.hpp"

namespace nightreap {

/// The manager of drop packs, which have no state on the client.
class DropPackManager : public BaseManager, public engine::Single<DropPackManager> {};

}  // namespace nightreap
