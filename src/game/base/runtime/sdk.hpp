#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace QelGameBase::SDK {

using namespace engine::vocabulary;

using CallBack = Handler<>;

/// Base of the game's runtime services: one instance, made on first use, that can subscribe to events.
template <class T>
class Singleton : public engine::Object, public engine::Single<T> {};

}  // namespace QelGameBase::SDK

namespace nightreap {
using namespace QelGameBase::SDK;
}
