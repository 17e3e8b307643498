#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// Reads, writes or checks the fields that a component lists:
///
///     void Describe(Fields& field) override {
///         BaseWindow::Describe(field);
///         field("title", title);
///         field("icon", iconName, "sprite");   // the packer checks that such an asset exists
///     }
///
/// A field is a bool, an integer, a float, a text, a Vec2/3/4, a Color, a Curve, a `Ref` to a node or component of the
/// same template, an enum, a struct with a `Describe` of its own, or a vector of any of these but bool. An enum with
/// values 0..n is written by name when it has `constexpr auto NamesOf(Pivot) { return std::array{"top", ...}; }`.
class Fields {
public:
    enum class Kind { Flag, Integer, Number, Text, Floats, Color, Curve, Node, Component, List, Record };

    /// How to reach a member of some type without knowing the type.
    struct Type {
        Kind kind;
        /// Floats: how many.
        int count = 0;
        /// Integer: the names of an enum's values.
        std::span<const char* const> names = {};
        double (*getNumber)(const void* member) = nullptr;
        void (*setNumber)(void* member, double value) = nullptr;
        Object* (*getObject)(const void* member) = nullptr;
        /// False when the object is not of the member's class.
        bool (*setObject)(void* member, Object* object) = nullptr;
        const Type* element = nullptr;
        size_t (*size)(const void* list) = nullptr;
        void (*resize)(void* list, size_t size) = nullptr;
        void* (*at)(void* list, size_t index) = nullptr;
        void (*describe)(void* record, Fields& fields) = nullptr;
    };

    template <class T>
    void operator()(std::string_view name, T& member, std::string_view assetKind = {}) {
        Visit(name, &member, TypeOf<T>::kType, assetKind);
    }

protected:
    ~Fields() = default;

    virtual void Visit(std::string_view name, void* member, const Type& type, std::string_view assetKind) = 0;

private:
    template <class T>
    struct TypeOf;

    template <class T>
    static constexpr auto kNames = NamesOf(T{});

    template <class T>
    static constexpr Type Make(T*) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            using Stored = std::conditional_t<std::is_floating_point_v<T>, double, int64_t>;
            Type type{std::is_same_v<T, bool>       ? Kind::Flag
                      : std::is_floating_point_v<T> ? Kind::Number
                                                    : Kind::Integer};
            type.getNumber = [](const void* member) { return double(Stored(*static_cast<const T*>(member))); };
            type.setNumber = [](void* member, double value) { *static_cast<T*>(member) = T(Stored(value)); };
            if constexpr (requires { NamesOf(T{}); }) type.names = kNames<T>;
            return type;
        } else {
            return {.kind = Kind::Record,
                    .describe = [](void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }};
        }
    }

    static constexpr Type Make(std::string*) { return {Kind::Text}; }
    static constexpr Type Make(Vec2*) { return {Kind::Floats, 2}; }
    static constexpr Type Make(Vec3*) { return {Kind::Floats, 3}; }
    static constexpr Type Make(Vec4*) { return {Kind::Floats, 4}; }
    static constexpr Type Make(Color*) { return {Kind::Color, 4}; }
    static constexpr Type Make(Curve*) { return {Kind::Curve}; }

    template <class T>
    static constexpr Type Make(Ref<T>*) {
        return {
            .kind = std::is_same_v<T, Node> ? Kind::Node : Kind::Component,
            .getObject = [](const void* member) -> Object* { return static_cast<const Ref<T>*>(member)->Get(); },
            .setObject = [](void* member,
                            Object* object) { return bool(*static_cast<Ref<T>*>(member) = dynamic_cast<T*>(object)); }};
    }

    template <class T>
    static constexpr Type Make(std::vector<T>*) {
        using List = std::vector<T>;
        return {.kind = Kind::List,
                .element = &TypeOf<T>::kType,
                .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
                .resize = [](void* list, size_t size) { static_cast<List*>(list)->resize(size); },
                .at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
    }
};

template <class T>
struct Fields::TypeOf {
    static constexpr Type kType = Make(static_cast<T*>(nullptr));
};

/// A component class that templates can name and clones can copy.
struct ComponentClass {
    using Factory = std::unique_ptr<Component> (*)();

    ComponentClass(std::string_view name, const std::type_info& type, Factory make);

    static const ComponentClass* Named(std::string_view name);
    static const ComponentClass* Of(const Component& component);

    std::string_view name;
    Factory make;
};

}  // namespace engine

/// Put this in the component's .cpp, inside its namespace.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, #Class)

/// The same, for a class whose simple name another namespace has taken.
#define REGISTER_COMPONENT_AS(Class, name)               \
    static const engine::ComponentClass kClassOf##Class( \
        name, typeid(Class), []() -> std::unique_ptr<engine::Component> { return std::make_unique<Class>(); })
