#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// The banned words that begin with one character, each without that character.
class WordGroup {
public:
    void Add(std::u32string word) { groupList.push_back(std::move(word)); }
    const std::u32string& GetWord(int index) const { return groupList.at(index); }
    int Count() const { return static_cast<int>(groupList.size()); }

private:
    std::vector<std::u32string> groupList;
};

/// Masks banned words in a text. Until a word list is loaded it changes nothing.
class WordFilter : public engine::Single<WordFilter> {
public:
    void InitData() {}
    /// Reads the file at `DictionaryPath`, one word a line, if there is such a path.
    void LoadDictionary();
    /// `SourctText` with every character of its banned words replaced, and those words in `IllegalWords`.
    std::string Filter(char32_t replaceChar);

    /// Full-width forms as their ASCII forms, in lower case.
    static std::string ToDBC(std::string_view input);
    static bool isCHS(char32_t character) { return character >= 0x4E00 && character <= 0x9FA5; }
    static bool isNum(char32_t character) { return character >= '0' && character <= '9'; }
    static bool isAlphabet(char32_t character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    }

    std::string DictionaryPath;
    std::string SourctText;
    std::vector<std::string> IllegalWords;

private:
    /// Whether the rest of a banned word follows the character at `cursor`; sets `wordlenght` to its span.
    bool Check(std::u32string_view blackWord);

    std::unordered_map<char32_t, WordGroup> MEMORYLEXICON;
    std::u32string text_;
    size_t cursor = 0;
    size_t wordlenght = 0;
};

}  // namespace nightreap
