#include "engine/core/object.hpp"

#include <mutex>

#include "engine/core/error.hpp"

namespace engine {
namespace {

// Pages that are never touched cost no memory.
constexpr uint32_t kMaxObjects = 1 << 21;

// Plain data, so that objects may be made and freed before and after main. Locked for the packer's threads.
constinit std::mutex slotMutex;
uint32_t freeSlots[kMaxObjects];
uint32_t freeCount = 0;
uint32_t usedCount = 0;

}  // namespace

uint32_t Object::generations_[kMaxObjects];

Object::Object() {
    const std::lock_guard lock(slotMutex);
    if (freeCount == 0 && usedCount == kMaxObjects) throw Error("Too many objects");
    identity_.slot = freeCount > 0 ? freeSlots[--freeCount] : usedCount++;
    identity_.generation = ++generations_[identity_.slot];
}

Object::~Object() {
    const std::lock_guard lock(slotMutex);
    ++generations_[identity_.slot];
    freeSlots[freeCount++] = identity_.slot;
}

int Object::LiveCount() {
    const std::lock_guard lock(slotMutex);
    return static_cast<int>(usedCount - freeCount);
}

}  // namespace engine
