#pragma once

#include <functional>

#include "pack/source/tree.hpp"

namespace pack {

/// The variables that `$name` and `${sum}` stand for at some place in a source.
class Scope {
public:
    /// The outer scope must outlive this one.
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void Define(std::string_view name, Tree value);
    /// Defines each member of a map in turn, so that later ones may use earlier ones.
    void DefineAll(const Tree& variables);

    /// Whether a variable of that name is seen here.
    bool Defines(std::string_view name) const { return Lookup(name) != nullptr; }
    /// A copy with every variable and sum filled in.
    Tree Resolve(const Tree& tree) const;
    /// False for null, false, 0 and an empty text or list.
    bool Holds(const Tree& condition) const;

    /// Calls `body` with one scope for each combination of an `each` map's values.
    void ForEach(const Tree& each, const std::function<void(const Scope&)>& body) const;

private:
    const Tree* Lookup(std::string_view name) const;
    const Tree& Variable(std::string_view name, const Tree& user) const;
    Tree Substitute(const Tree& scalar) const;
    /// The elements of a list, or the whole numbers of "1..8".
    std::vector<Tree> ValuesOf(const Tree& written) const;
    std::string Sum(std::string_view formula, const Tree& user) const;
    /// `copies` is the product of the ranges before this variable's; `index` counts the copies made.
    void Combine(const Tree& each, size_t variable, int64_t copies, int64_t& index,
                 const std::function<void(const Scope&)>& body) const;

    const Scope* outer_;
    Tree variables_;
};

}  // namespace pack
