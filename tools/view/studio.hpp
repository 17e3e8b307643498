#pragma once

#include "engine/render/image.hpp"
#include "pack/models/model_library.hpp"
#include "pack/templates/expander.hpp"
#include "view/options.hpp"

namespace view {

/// Sets things up one at a time and takes their pictures.
class Studio {
public:
    /// The packer has run.
    Studio(pack::Packer& packer, const Options& options);

    /// All the cells that the options ask for, side by side.
    engine::Image Sheet();

private:
    engine::Image Shoot(const std::string& thing, std::optional<engine::Vec3> place, float time);
    void SetUp(const std::string& thing);
    void AddNode(const pack::Tree& node);
    void AddPart(const pack::Tree& entry) const;
    void Animate() const;
    void AimCamera(std::optional<engine::Vec3> place) const;

    pack::Packer& packer_;
    const Options& options_;
    pack::Expander expander_;
    pack::ModelLibrary models_;
};

}  // namespace view
