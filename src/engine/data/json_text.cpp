// The only file that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "engine/core/error.hpp"
#include "engine/data/json_container.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

/// Deep enough for any real document, and shallow enough to walk by recursion.
constexpr size_t kMaxDepth = 128;
constexpr int kLongestComplaint = 200;
constexpr size_t kIndent = 2;

}  // namespace

/// Builds a value from the parser's events.
class JsonReader final : public nlohmann::json::json_sax_t {
public:
    explicit JsonReader(Json::Empties empties) : empties_(empties) {}

    Json root;
    // Why the parse stopped, for `Json::Parse` to put in its error.
    std::string complaint;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool number_integer(int64_t value) override {
        // 2147483647 becomes an Int and 2147483648 a Long.
        return std::in_range<int32_t>(value) ? Put(static_cast<int32_t>(value)) : Put(value);
    }
    bool number_unsigned(uint64_t value) override {
        // Numbers from 9223372036854775808 up fit no Long and become doubles, which may lose their
        // low digits.
        if (!std::in_range<int64_t>(value)) return Put(static_cast<double>(value));
        return number_integer(static_cast<int64_t>(value));
    }

    bool key(std::string& name) override {
        // The null is a placeholder: the next value event lands in `Put`, which fills the last
        // member. A repeated name is simply added again and merged by `Close`.
        open_.back()->members.emplace_back(std::move(name), Json());
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's messages start with an identifier in brackets, which is cut off here.
        complaint = Truncate(message.substr(message.find("] ") + 2), kLongestComplaint);
        return false;
    }

private:
    // Places a finished scalar or a container just opened: at the root, at the end of the
    // innermost open array, or in the member that `key` has just added.
    bool Put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back()->kind == Json::Kind::Array) {
            open_.back()->items.push_back(std::move(value));
        } else {
            open_.back()->members.back().second = std::move(value);
        }
        return true;
    }

    bool Open(const Json& value) {
        // With 128 containers open, the next one is refused, which also bounds the recursion of
        // whoever walks the result.
        if (open_.size() == kMaxDepth) {
            complaint = "it nests too deep";
            return false;
        }
        // Puts the container into its parent before it is filled. The copy shares its contents, so
        // what is added later shows there as well.
        Put(value);
        open_.push_back(value.container());
        return true;
    }

    bool Close() {
        Json::Container& closed = *open_.back();
        open_.pop_back();
        MergeRepeatedNames(closed.members);
        // Resetting the container makes its kind Untyped, so that "{}" and "[]" come out alike
        // when the caller asked for that.
        if (empties_ == Json::Empties::Untyped && closed.members.empty() && closed.items.empty()) closed = {};
        return true;
    }

    /// The last value of a repeated name wins, in the first one's place. Hashing keeps a huge object from taking
    /// quadratic time.
    static void MergeRepeatedNames(std::vector<Json::Member>& members) {
        // Maps each name to its place among the kept members. For the names a, b, a, c, the second
        // a gives its value to place 0, c moves from place 3 to 2, and the list is cut to three.
        std::unordered_map<std::string_view, size_t> places(members.size());
        size_t kept = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            if (const auto first = places.find(members[i].first); first != places.end()) {
                members[first->second].second = std::move(members[i].second);
                continue;
            }
            // The test avoids moving a member onto itself.
            if (kept != i) members[kept] = std::move(members[i]);
            // The view must point at the name in its final place: a moved string may leave its old
            // characters behind. Kept names don't move again, as the list only shrinks from here.
            places.emplace(members[kept].first, kept);
            ++kept;
        }
        members.resize(kept);
    }

    Json::Empties empties_;
    // The containers being filled, outermost first. The pointers stay valid while parents' lists
    // grow, because growth moves only the handles and `root` keeps the whole tree alive.
    std::vector<Json::Container*> open_;
};

/// Walks a value itself, as a save writes thousands of rows; escapes and fractions are left to the library.
class JsonWriter {
public:
    static std::string Write(const Json& value, bool isIndented) {
        JsonWriter writer(isIndented);
        if (!value.IsUntyped()) writer.WriteValue(value, 0);
        return std::move(writer.text_);
    }

private:
    explicit JsonWriter(bool isIndented) : isIndented_(isIndented) {}

    void WriteValue(const Json& json, size_t depth) {
        // The root has depth 0, so a scalar inside 128 nested containers is at depth 128 and still
        // passes; whatever the reader accepts can be written. A container that holds itself would
        // otherwise recurse without end.
        if (depth > kMaxDepth) throw Error("A JSON value nests too deep, or contains itself");
        switch (json.kind()) {
            case Json::Kind::Null: text_ += "null"; break;
            case Json::Kind::Bool: text_ += std::get<bool>(json.value_) ? "true" : "false"; break;
            case Json::Kind::Int: WriteInteger(std::get<int32_t>(json.value_)); break;
            case Json::Kind::Long: WriteInteger(std::get<int64_t>(json.value_)); break;
            // The library keeps a fraction on whole numbers, so 1.0 is not read back as an Int. It
            // writes infinities and NaN as null.
            case Json::Kind::Double: text_ += nlohmann::json(std::get<double>(json.value_)).dump(); break;
            case Json::Kind::Text: WriteText(std::get<std::string>(json.value_)); break;
            // Objects, arrays and nested untyped values; the last have no members and come out as
            // "{}".
            default: WriteContainer(*json.container(), depth);
        }
    }

    void WriteContainer(const Json::Container& container, size_t depth) {
        const bool isArray = container.kind == Json::Kind::Array;
        const size_t count = isArray ? container.items.size() : container.members.size();
        text_ += isArray ? '[' : '{';
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) text_ += ',';
            BreakLine(depth + 1);
            if (!isArray) {
                WriteText(container.members[i].first);
                text_ += ':';
                if (isIndented_) text_ += ' ';
            }
            WriteValue(isArray ? container.items[i] : container.members[i].second, depth + 1);
        }
        // An empty container stays on one line, as "[]" or "{}".
        if (count > 0) BreakLine(depth);
        text_ += isArray ? ']' : '}';
    }

    void WriteInteger(int64_t number) {
        // The longest 64-bit number, -9223372036854775808, takes 20 characters.
        char digits[24];
        text_.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
    }

    void WriteText(const std::string& text) {
        // Printable ASCII that needs no escape is copied as it is. Bytes of UTF-8 sequences fail
        // one of the bounds whether `char` is signed or not, and send the text to the library.
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::all_of(text.begin(), text.end(), isPlain)) {
            text_ += '"';
            text_ += text;
            text_ += '"';
        } else {
            // Keeps valid non-ASCII characters unescaped and replaces invalid UTF-8, where the
            // default would throw.
            text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    void BreakLine(size_t depth) {
        if (isIndented_) text_.append("\n").append(depth * kIndent, ' ');
    }

    bool isIndented_;
    std::string text_;
};

Json Json::Parse(std::string_view text, std::string_view source, Empties empties) {
    // The library takes a NUL byte for the end of the text and would read no further. No valid text holds one.
    if (const size_t nul = text.find('\0'); nul != text.npos) {
        throw Error("{} is not valid JSON: byte {} is a NUL", source, nul + 1);
    }
    JsonReader reader(empties);
    // Text left over after the first value is an error too, and a scalar at the root is accepted.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) {
        throw Error("{} is not valid JSON: {}", source, reader.complaint);
    }
    return reader.root;
}

std::string Json::Write() const { return JsonWriter::Write(*this, false); }
std::string Json::WriteIndented() const { return JsonWriter::Write(*this, true); }

}  // namespace engine
