#pragma once

#include <map>

#include "pack/source/scope.hpp"

namespace pack {

/// The palettes, parts and models of every file in content/models (docs/content/models.md), each by its name.
class ModelLibrary {
public:
    /// Takes in the packer's own files and, for fixtures, the shipped ones.
    explicit ModelLibrary(Packer& packer);

    /// The models that this packer bakes.
    const std::vector<std::string>& OwnModels() const { return ownModels_; }
    /// A part or a model; null when there is none.
    const Tree* Find(const std::string& name) const;
    /// The colours of the palette "default", under those of the named one if there is a name.
    Scope Palette(const Tree* name) const;

    /// All the source that a model may depend on, as one text.
    std::string Fingerprint(const std::string& name) const;

    void Add(const Tree& file, bool isOwn);

private:
    void Spell(const Tree& tree, std::set<const Tree*>& seen, std::string& text) const;

    std::map<std::string, Tree> palettes_, definitions_;
    std::vector<std::string> ownModels_;
};

}  // namespace pack
