/*
 * Finds banned words in a text and masks them. LoadDictionary folds each word to lower-case ASCII
 * forms and files it under its first character, without that character. Filter walks the text,
 * picks the group of the current character and lets Check compare the rest of each word. Check
 * reports the matched span through a shared member, which Filter uses to mask and to move on.
 */
#include "game/data/config/word_filter.hpp"

#include "engine/io/files.hpp"
#include "engine/text/text.hpp"

namespace nightreap {

namespace {

/// Only the characters below this one can begin a banned word.
constexpr char32_t kSlotCount = 0xFFFF;

char32_t Fold(char32_t character) {
    constexpr char32_t kWideSpace = 0x3000, kFirstWide = 0xFF01, kLastWide = 0xFF5E;
    if (character == kWideSpace) return ' ';
    // The full-width block runs parallel to ASCII from '!' on, so one offset maps it: 0xFF21
    // becomes 0x41, 'A', and the next line makes that 'a'.
    if (character >= kFirstWide && character <= kLastWide) character -= kFirstWide - '!';
    return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
}

std::u32string Fold(std::string_view text) {
    std::u32string characters = engine::DecodeUtf8(text);
    for (char32_t& character : characters) character = Fold(character);
    return characters;
}

// Anything but a Chinese character, digit or Latin letter counts, so spaces and punctuation put
// between the characters of a word do not hide it.
bool IsSeparator(char32_t character) {
    return !WordFilter::isCHS(character) && !WordFilter::isNum(character) && !WordFilter::isAlphabet(character);
}

}  // namespace

std::string WordFilter::ToDBC(std::string_view input) { return engine::EncodeUtf8(Fold(input)); }

void WordFilter::LoadDictionary() {
    if (DictionaryPath.empty()) return;
    MEMORYLEXICON.clear();
    const std::string file = engine::ReadFile(DictionaryPath);
    std::set<std::u32string> words;
    // The set drops words that are equal once folded and sorts the rest, so a word is tried before
    // longer ones that begin with it.
    for (const std::string& line : engine::SplitLines(engine::WithoutByteOrderMark(file))) words.insert(Fold(line));
    for (const std::u32string& word : words) {
        if (!word.empty() && word[0] < kSlotCount) MEMORYLEXICON[word[0]].Add(word.substr(1));
    }
}

std::string WordFilter::Filter(char32_t replaceChar) {
    if (SourctText.empty()) return {};
    IllegalWords.clear();
    text_ = engine::DecodeUtf8(SourctText);
    // Matching reads the unmasked text while masking writes to this copy; both keep the same
    // length, so one cursor fits both.
    std::u32string masked = text_;
    for (cursor = 0; cursor < text_.size(); ++cursor) {
        const auto group = MEMORYLEXICON.find(Fold(text_[cursor]));
        if (group == MEMORYLEXICON.end()) continue;
        for (int i = 0; i < group->second.Count(); ++i) {
            const std::u32string& rest = group->second.GetWord(i);
            // A one-character word skips Check, so the span of an earlier word must be cleared
            // here to give a length of 1.
            wordlenght = 0;
            if (!rest.empty() && !Check(rest)) continue;
            const size_t length = wordlenght + 1;
            IllegalWords.push_back(engine::EncodeUtf8(masked.substr(cursor, length)));
            // Separators inside the match are masked too: three letters with one space among them
            // span four characters and become four replacement characters.
            masked.replace(cursor, length, length, replaceChar);
            cursor += wordlenght;
        }
    }
    return engine::EncodeUtf8(masked);
}

bool WordFilter::Check(std::u32string_view blackWord) {
    size_t nextCursor = cursor + 1;
    for (const char32_t wanted : blackWord) {
        // A word that the end of the text cuts off counts from its second character on.
        if (nextCursor == text_.size()) break;
        while (nextCursor < text_.size() && IsSeparator(text_[nextCursor])) ++nextCursor;
        if (nextCursor == text_.size() || text_[nextCursor] != wanted) return false;
        ++nextCursor;
    }
    wordlenght = nextCursor - cursor - 1;
    // A first character that ends the text has a span of 0 and does not count as a match by
    // itself.
    return wordlenght > 0;
}

}  // namespace nightreap
