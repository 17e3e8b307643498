#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "pack/packer.hpp"

namespace pack {

/// A YAML value that knows where it was written, so that whoever refuses it can say so.
class Tree {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// `firstLine` is where the text starts in its file.
    static Tree Parse(const std::string& yaml, const std::string& file, int firstLine = 1);
    static Tree Load(const fs::path& file);
    /// An empty value, for sources that are not YAML.
    static Tree At(const Place& place, Kind kind);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Each of these refuses a value of another kind. Null counts as an empty list or map.
    const std::string& Text() const;
    double Number() const;
    bool Flag() const;
    const std::vector<Tree>& List() const;
    const std::vector<Tree>& Members() const;

    /// The member of a map, or null.
    const Tree* Find(std::string_view member) const;
    Tree* Find(std::string_view member);
    /// Replaces the member of that key, or adds it.
    void Set(Tree member);

    /// A scalar that stands in this one's place.
    Tree WithText(std::string newText) const;
    Place Where() const { return {file_ ? *file_ : "", line_}; }
    [[noreturn]] void Refuse(std::string_view reason) const;
    /// Where its key was written. The value of a variable stands where that was defined, but its key where it was used.
    Place KeyWhere() const { return keyFile_ ? Place{*keyFile_, keyLine_} : Where(); }
    /// Refuses its key, as one that has no place where it was written.
    [[noreturn]] void RefuseKey(std::string_view reason) const;
    /// Takes the key of the member that it stands for, and the place of that key.
    void TakeKeyOf(const Tree& member);

    Kind kind = Kind::Null;
    /// Its key, when it is a member of a map.
    std::string key;
    std::string text;
    /// The elements of a list or the members of a map.
    std::vector<Tree> items;

private:
    friend class TreeReader;

    const std::string* file_ = nullptr;
    int line_ = 0;
    /// None while the key stands at the value's own place.
    const std::string* keyFile_ = nullptr;
    int keyLine_ = 0;
};

}  // namespace pack
