#pragma once

#include <initializer_list>

#include "engine/ui/any_node.hpp"
#include "engine/ui/fwd.hpp"
#include "game/data/config/language_manager.hpp"

namespace nightreap {

/// A placeholder of a text, and what goes in its place.
struct Filling {
    Filling(std::string_view placeholder, std::string value) : placeholder(placeholder), value(std::move(value)) {}
    Filling(std::string_view placeholder, int number) : Filling(placeholder, std::to_string(number)) {}

    std::string_view placeholder;
    std::string value;
};

/// The text of a key with its placeholders filled, in order: `TextOf("WAVE_NUM", {{"#", wave}})`.
std::string TextOf(const std::string& key, std::initializer_list<Filling> fillings);

/// Has the label on a node show the text of a key.
void SetCaption(ui::AnyNode label, const std::string& key);

struct CaptionAt {
    std::string_view path;
    const char* key;
};

/// The same for labels below a node: `SetCaptions(*this, {{"Anchor/Label", "LABLE_9"}, ...})`.
void SetCaptions(ui::AnyNode node, std::initializer_list<CaptionAt> captions);

/// Gives the label of its node a fixed text by key, unless code has written one: `Caption: {key: BTNOK}`.
class Caption final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

private:
    void WhenCreated() override;

    std::string key_;
};

}  // namespace nightreap
