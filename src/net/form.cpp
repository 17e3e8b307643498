/*
 * Both number constructors delegate to the text one, so the list {3, 5} becomes "3|5"; `Form` then
 * copies the fields into a map in the given order.
 */
#include "net/form.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace nightreap {

FormField::FormField(std::string name, int number) : FormField(std::move(name), engine::ToText(number)) {}

FormField::FormField(std::string name, const std::vector<int>& numbers)
    : FormField(std::move(name), engine::Join(numbers, "|")) {}

FormFields Form(std::initializer_list<FormField> fields) {
    FormFields form;
    for (const FormField& field : fields) form.Set(field.name, field.text);
    return form;
}

}  // namespace nightreap
