#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Names one object for ever: a slot of the object table, and which of its tenants is meant.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Base of everything that a `Ref` points at or that owns a handler: nodes, components, managers, scenes.
/// Main thread only. A copy is a new object.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Identity() const { return identity_; }

    static bool IsAlive(ObjectId id) { return id.generation != 0 && generations_[id.slot] == id.generation; }
    static int LiveCount();

private:
    static uint32_t generations_[];

    ObjectId identity_;
};

}  // namespace engine
