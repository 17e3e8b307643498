#pragma once

#include <initializer_list>

#include "engine/vocabulary.hpp"

namespace nightreap {

/// A request's fields, in the order in which they are sent.
using FormFields = OrderedMap<std::string, std::string>;

/// One field in its text form: integers in decimal, lists joined with "|".
struct FormField {
    FormField(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
    FormField(std::string name, int number);
    FormField(std::string name, const std::vector<int>& numbers);

    std::string name;
    std::string text;
};

FormFields Form(std::initializer_list<FormField> fields);

}  // namespace nightreap
