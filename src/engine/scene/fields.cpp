/*
 * Looks up component classes by name or by type, in maps that each `ComponentClass` enters itself
 * into when constructed.
 */
#include "engine/scene/fields.hpp"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, const ComponentClass*> byName;
    std::unordered_map<std::type_index, const ComponentClass*> byType;
};

Registry& TheRegistry() {
    // Made on first use, because the registering statics of other source files may be initialised
    // in any order.
    static Registry registry;
    return registry;
}

template <class Map>
const ComponentClass* Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

ComponentClass::ComponentClass(std::string_view name, const std::type_info& type, Factory make)
    : name(name), make(make) {
    if (!TheRegistry().byName.emplace(name, this).second) throw Error("Two components are named {}", name);
    TheRegistry().byType.emplace(type, this);
}

const ComponentClass* ComponentClass::Named(std::string_view name) { return Lookup(TheRegistry().byName, name); }

const ComponentClass* ComponentClass::Of(const Component& component) {
    // `typeid` gives the object's most derived class, so an unregistered subclass yields null, not
    // its base's entry.
    return Lookup(TheRegistry().byType, typeid(component));
}

}  // namespace engine
