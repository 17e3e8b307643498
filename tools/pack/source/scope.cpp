/*
 * Fills in the variables and sums of a source tree, and repeats a body over the values of an
 * `each` map. Resolve walks a tree and hands each text with a $ to Substitute, which asks Variable
 * for names and Sum for formulas; both rest on Lookup, which climbs from the innermost scope
 * outwards. Combine nests one scope inside another for each variable of an `each`, so the scopes
 * live on the call stack while the body runs. Faults are refused through the tree that used the
 * name, so that they point at its place in the source.
 */
#include "pack/source/scope.hpp"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "pack/source/formula.hpp"
#include "pack/source/limits.hpp"

namespace pack {
namespace {

// Takes an unsigned char, as std::isalnum is undefined for negative values.
bool IsWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }

/// The length of the "name" or "name.member" that the text starts with.
size_t NameLength(std::string_view text) {
    size_t length = 0;
    while (length < text.size()) {
        // A dot counts only with a word character after it, so "box.size." gives 8 and leaves the
        // full stop as text.
        const bool joins = text[length] == '.' && length + 1 < text.size() && IsWordCharacter(text[length + 1]);
        if (!IsWordCharacter(text[length]) && !joins) break;
        ++length;
    }
    return length;
}

bool IsTruthy(const Tree& value) {
    if (!value.IsScalar()) return !value.items.empty();
    return !value.text.empty() && value.text != "false" && value.text != "0";
}

}  // namespace

void Scope::Define(std::string_view name, Tree value) {
    value.key = name;
    variables_.Set(std::move(value));
}

void Scope::DefineAll(const Tree& variables) {
    // Each is resolved before it is defined, so `size: ${size * 2}` can double an outer size.
    for (const Tree& variable : variables.Members()) Define(variable.key, Resolve(variable));
}

const Tree* Scope::Lookup(std::string_view name) const {
    // Walked part by part, as a name may hold any number of them.
    const std::vector<std::string> parts = engine::Split(name, '.');
    const Tree* value = nullptr;
    // The nearest scope with the first part wins. If a later part is missing there, outer scopes
    // are not tried.
    for (const Scope* scope = this; scope && !value; scope = scope->outer_) value = scope->variables_.Find(parts[0]);
    for (size_t i = 1; value && i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (!value->IsList()) {
            value = value->Find(part);
            continue;
        }
        const size_t axis = part.size() == 1 ? std::string_view("xyzw").find(part) : part.npos;
        // With pos as [4, 9], both "pos.y" and "pos.1" give 9. A part that is no number becomes
        // -1, which as a size_t lies past the end of the list.
        const size_t index = axis != part.npos ? axis : engine::TryParseInt(part).value_or(-1);
        value = index < value->items.size() ? &value->items[index] : nullptr;
    }
    return value;
}

const Tree& Scope::Variable(std::string_view name, const Tree& user) const {
    const Tree* value = Lookup(name);
    if (!value) user.Refuse(fmt::format("there is no variable \"{}\"", name));
    return *value;
}

Tree Scope::Resolve(const Tree& tree) const {
    if (tree.IsScalar()) return tree.text.find('$') == std::string::npos ? tree : Substitute(tree);
    Tree resolved = tree;
    // Only values are filled in, not keys, and what a variable holds is not resolved again.
    for (Tree& item : resolved.items) item = Resolve(item);
    return resolved;
}

Tree Scope::Substitute(const Tree& scalar) const {
    std::string_view rest = scalar.text;
    // A text that is one variable and nothing else becomes that variable's whole tree, so it can
    // stand for a list or a map.
    if (rest.starts_with('$') && rest.size() > 1 && NameLength(rest.substr(1)) == rest.size() - 1) {
        // It stands where it was written, so that a value given to a part or piece is refused where it was given; its
        // key stands where it is used.
        Tree copy = Variable(rest.substr(1), scalar);
        copy.TakeKeyOf(scalar);
        return copy;
    }

    std::string text;
    for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
        text += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        if (rest.starts_with('{')) {
            // The first } ends the sum, so a sum cannot hold braces.
            const size_t close = rest.find('}');
            if (close == rest.npos) scalar.Refuse("a sum has no closing }");
            text += Sum(rest.substr(1, close - 1), scalar);
            rest.remove_prefix(close + 1);
        } else if (const size_t length = NameLength(rest); length > 0) {
            text += Variable(rest.substr(0, length), scalar).Text();
            rest.remove_prefix(length);
        } else {
            // "$$" gives one $, so "$$name" comes out as the text "$name". A $ with no name after
            // it stays as it is.
            text += '$';
            rest.remove_prefix(rest.starts_with('$'));
        }
    }
    return scalar.WithText(text.append(rest));
}

std::string Scope::Sum(std::string_view formula, const Tree& user) const {
    // A name alone may stand for a text, as in "${kind}_icon".
    if (const Tree* value = Lookup(formula); value && value->IsScalar()) return value->text;
    try {
        const double sum = EvaluateFormula(formula, [&](std::string_view name) {
            const Tree& value = Variable(name, user);
            // A text that is no number counts as 1 or 0, which lets "boss ? 10 : 0" work with true
            // and false.
            return engine::TryParseDouble(value.text).value_or(IsTruthy(value));
        });
        // Ten digits hide binary rounding, so 0.1 + 0.2 gives "0.3". Adding 0.0 turns -0 into 0,
        // as IsTruthy would take the text "-0" for true.
        return fmt::format("{:.10g}", sum + 0.0);
    } catch (const engine::Error& error) {
        user.Refuse(error.what());
    }
}

bool Scope::Holds(const Tree& condition) const { return IsTruthy(Resolve(condition)); }

std::vector<Tree> Scope::ValuesOf(const Tree& written) const {
    const Tree values = Resolve(written);
    const size_t dots = values.text.find("..");
    if (dots == std::string::npos) return values.List();

    // A bound that is a variable alone is refused where that was written.
    const size_t ownDots = written.text.find("..");
    // A range written here has each bound resolved on its own. One that came whole from a
    // variable, as in "$span", is split after resolving.
    const auto bound = [&](bool isLast) {
        if (ownDots == std::string::npos) {
            return values.WithText(isLast ? values.text.substr(dots + 2) : values.text.substr(0, dots));
        }
        return Resolve(written.WithText(isLast ? written.text.substr(ownDots + 2) : written.text.substr(0, ownDots)));
    };
    const int64_t first = engine::RoundToInt(bound(false).Number());
    const int64_t last = engine::RoundToInt(bound(true).Number());
    // Tested before the list is filled. 1..100000 just fits, and 0..100000 is one too many.
    if (last - first >= kMostCopies) {
        values.Refuse(fmt::format("the range {}..{} has {} values, and a range has at most {}", first, last,
                                  last - first + 1, kMostCopies));
    }
    std::vector<Tree> numbers;
    // A range that runs backwards, such as 8..1, gives no values, and so no copies.
    for (int64_t number = first; number <= last; ++number) numbers.push_back(values.WithText(std::to_string(number)));
    return numbers;
}

void Scope::ForEach(const Tree& each, const std::function<void(const Scope&)>& body) const {
    // One counter is shared by all the nested calls, so the index runs on across combinations.
    int64_t index = 0;
    Combine(each, 0, 1, index, body);
}

void Scope::Combine(const Tree& each, size_t variable, int64_t copies, int64_t& index,
                    const std::function<void(const Scope&)>& body) const {
    Scope inner(this);
    // Every variable has its value by now. An `each` with no variables comes here at once and runs
    // the body a single time.
    if (variable == each.Members().size()) {
        // A range may depend on the values before it, so the copies made are counted too.
        if (const int64_t made = std::max(copies, index + 1); made > kMostCopies) {
            each.Refuse(
                fmt::format("its ranges make {} copies or more, and one each makes at most {}", made, kMostCopies));
        }
        // Defined in the innermost scope, so it hides any other variable called "index".
        inner.Define("index", each.WithText(std::to_string(index++)));
        // The scope ends with this call, so the body must not keep a reference to it.
        return body(inner);
    }
    // Worked out anew for each combination of the earlier variables, so a range may use them. The
    // last variable changes fastest: for x in 1..2 and y in 1..3, x = 2 and y = 1 has index 3.
    const std::vector<Tree> values = ValuesOf(each.items[variable]);
    for (const Tree& value : values) {
        inner.Define(each.items[variable].key, value);
        inner.Combine(each, variable + 1, copies * std::ssize(values), index, body);
    }
}

}  // namespace pack
