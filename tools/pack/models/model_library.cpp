/*
 * Gathers named palettes, parts and models from the packer's files and those of the packers it
 * builds on, and answers lookups by name. Parts and models share one table, so a model can be used
 * as a part and the two cannot share a name.
 */
#include "pack/models/model_library.hpp"

namespace pack {

ModelLibrary::ModelLibrary(Packer& packer) {
    // Own files come first, so a clash with a shipped name is refused at the shipped entry.
    for (const Packer* owner = &packer; owner; owner = owner->Shipped()) {
        for (const fs::path& source : owner->Sources("models", ".yaml")) {
            packer.Try({source}, [&] { Add(Tree::Load(source), owner == &packer); });
        }
    }
}

void ModelLibrary::Add(const Tree& file, bool isOwn) {
    for (const Tree& section : file.Members()) {
        if (section.key != "palettes" && section.key != "parts" && section.key != "models") {
            section.Refuse("a file of models has palettes, parts and models");
        }
        auto& entries = section.key == "palettes" ? palettes_ : definitions_;
        for (const Tree& entry : section.Members()) {
            const auto [first, added] = entries.emplace(entry.key, entry);
            if (!added) entry.Refuse("this name is taken in " + first->second.Where().file);
            if (isOwn && section.key == "models") ownModels_.push_back(entry.key);
        }
    }
}

// The pointer stays good while the library lives, as a map does not move its entries and none are
// removed.
const Tree* ModelLibrary::Find(const std::string& name) const {
    const auto found = definitions_.find(name);
    return found == definitions_.end() ? nullptr : &found->second;
}

std::string ModelLibrary::Fingerprint(const std::string& name) const {
    std::set<const Tree*> seen;
    std::string text;
    // "default" is always spelled out, because models use that palette without naming it.
    for (const char* start : {name.c_str(), "default"}) Spell(Tree().WithText(start), seen, text);
    return text;
}

/// Any text that names a part or a palette counts as using it.
void ModelLibrary::Spell(const Tree& tree, std::set<const Tree*>& seen, std::string& text) const {
    text += tree.key + ":" + tree.text + "{";
    for (const Tree& item : tree.items) Spell(item, seen, text);
    text += "}";
    for (const auto* named : {&definitions_, &palettes_}) {
        const auto found = named->find(tree.text);
        // Each definition is spelled once, so definitions that name each other do not recurse
        // forever.
        if (found != named->end() && seen.insert(&found->second).second) Spell(found->second, seen, text);
    }
}

Scope ModelLibrary::Palette(const Tree* name) const {
    Scope colors;
    // Defined first, so that the named palette's colours replace those of the same name.
    if (palettes_.contains("default")) colors.DefineAll(palettes_.at("default"));
    if (!name) return colors;
    if (!palettes_.contains(name->Text())) name->Refuse("there is no such palette");
    colors.DefineAll(palettes_.at(name->text));
    return colors;
}

}  // namespace pack
