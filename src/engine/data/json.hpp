#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Objects keep their members in insertion order. Copies of an object or an array share it, so a change
/// made through one shows in all; `Clone` makes an independent one. Asking a value for what it does not hold throws.
class Json {
public:
    /// An untyped value becomes an object with its first member, or an array with its first item.
    enum class Kind { Null, Untyped, Object, Array, Text, Int, Long, Double, Bool };
    /// What the reader makes of "{}" and "[]".
    enum class Empties { Typed, Untyped };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    Json(int32_t value) : value_(value) {}
    Json(int64_t value) : value_(value) {}
    /// Holds the number that the float prints as, so 0.1f is written as 0.1.
    Json(float value);
    Json(double value) : value_(value) {}
    Json(std::string text) : value_(std::move(text)) {}
    Json(std::string_view text) : value_(std::string(text)) {}
    Json(const char* text) : value_(std::string(text)) {}

    static Json Untyped();
    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::vector<Json> items = {});

    /// Throws an error that names `source` when the text is not JSON or nests absurdly deep.
    static Json Parse(std::string_view text, std::string_view source = "JSON text", Empties empties = Empties::Typed);
    /// The JSON text, without white space. An untyped value gives the empty text, or "{}" inside another value.
    std::string Write() const;
    /// The same, one member or item a line, for files that people edit.
    std::string WriteIndented() const;

    Kind kind() const;
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsUntyped() const { return kind() == Kind::Untyped; }
    bool IsObject() const { return kind() == Kind::Object; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsText() const { return kind() == Kind::Text; }
    bool IsNumber() const;

    /// The text form: a text's own characters, a number's digits, "true" or "false", a container's JSON text, and the
    /// empty text for null.
    std::string ToText() const;
    /// The text form read as a number, so 4 and "4" both give 4 while 4.5 and "four" throw. Null gives 0.
    int32_t ToInt() const;
    int64_t ToLong() const;
    float ToFloat() const;
    double ToDouble() const;
    /// Takes true and false, also as texts. Null gives false.
    bool ToBool() const;

    /// The number of members or items; 0 for null and untyped values.
    int Count() const;

    /// True also for a member that holds null; false for whatever is not an object.
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Null when the member is absent. The pointer lasts until the object next changes.
    const Json* Find(std::string_view name) const;
    /// Throws, naming the member, when it is absent. The result is const so that assigning to it does not compile.
    const Json operator[](std::string_view name) const;
    /// The member, or `fallback` when it is absent.
    Json Get(std::string_view name, Json fallback = {}) const;
    /// Adds a member, or replaces one in its place.
    void Set(std::string_view name, Json value) const;
    bool Remove(std::string_view name) const;
    /// A copy of the list, safe to walk while the object changes. Null and untyped values have none.
    std::vector<Member> Members() const;

    const Json operator[](int index) const;
    void Add(Json item) const;
    void SetAt(int index, Json item) const;
    void RemoveAt(int index) const;
    /// A copy of the list, safe to walk while the array changes. Null and untyped values have none.
    std::vector<Json> Items() const;

    /// Empties an object or array for everyone who shares it, and leaves it untyped.
    void Clear() const;
    Json Clone() const;
    /// Whether both are the very same object or array.
    bool SameAs(const Json& other) const;
    /// Compares kinds and contents, member order included.
    bool operator==(const Json& other) const;

private:
    struct Container;
    friend class JsonReader;
    friend class JsonWriter;

    Container* container() const;
    Container& Become(Kind kind) const;
    Json& ItemAt(int index) const;

    std::variant<std::monostate, std::shared_ptr<Container>, std::string, int32_t, int64_t, double, bool> value_;
};

}  // namespace engine
