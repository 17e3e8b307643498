/*
 * Translates the short codes of chat into what the player sees: colour numbers into colours and
 * back, emote codes into sentences, and phrase numbers into canned texts. Each lookup searches a
 * constant table, and an unknown code falls back to the first colour or to an empty text instead
 * of failing.
 */
#include "net/chat/chat_models.hpp"

#include <algorithm>

#include "game/data/state/role_manager.hpp"

namespace nightreap {

namespace {

// The position gives the colour its number, starting at 1, so a new order would change the meaning
// of numbers already in use.
constexpr int kColors[] = {ColorList::COLOR1, ColorList::COLOR2, ColorList::COLOR3, ColorList::COLOR4,
                           ColorList::COLOR5};

/// The texts before and after the name, in the player's own view and in the others'.
struct Emote {
    std::string_view face, ownBefore, ownAfter, otherBefore, otherAfter;
};

// The parts are joined without separators, so the spaces around the name belong to the texts here.
constexpr Emote kEmotes[] = {
    {"a200", "You wave at ", ".", "", " waves at you."},
    {"a201", "You salute ", ".", "", " salutes you."},
    {"a202", "You thank ", " warmly.", "", " thanks you warmly."},
    {"a203", "You cheer ", " on.", "", " cheers you on."},
    {"a204", "You laugh with ", ".", "", " laughs with you."},
    {"a205", "You pat ", " on the back.", "", " pats you on the back."},
    {"a206", "You glare at ", ".", "Look out: ", " glares at you."},
    {"a207", "You shrug at ", ".", "", " shrugs at you."},
    {"a208", "You hug ", ".", "", " hugs you."},
    {"a209", "You dare ", " to a fight.", "Look out: ", " dares you to a fight."},
    {"a210", "You apologise to ", ".", "", " apologises to you."},
    {"a211", "You applaud ", ".", "", " applauds you."},
    {"a212", "You beckon ", " over.", "", " beckons you over."},
    {"a213", "You hide behind ", ".", "", " hides behind you."},
    {"a214", "You toss ", " a tin of beans.", "Catch: ", " tosses you a tin of beans."},
    {"a215", "You bid ", " good night.", "", " bids you good night."},
};

// Looked up by key, not by position, since the numbers jump from 8 to 50.
constexpr std::pair<int, std::string_view> kPhrases[] = {
    {0, "Hello!"},
    {1, "Thanks."},
    {2, "Well fought."},
    {3, "Cover me."},
    {4, "On my way."},
    {5, "Low on ammo."},
    {6, "Stay close."},
    {7, "Good luck."},
    {8, "See you at dawn."},
    {50, "I am away just now."},
    {51, "In a fight, talk later."},
    {52, "Back in a minute."},
    {53, "Out on a supply run."},
    {54, "Cleaning my guns."},
    {55, "Waiting for energy."},
    {56, "In the arena."},
    {57, "Please do not disturb."},
    {58, "Leave me a mail."},
    {59, "Gone for the night."},
};

// The match is exact. The result points into the constant table, so it stays valid; null means an
// unknown face.
const Emote* EmoteOf(std::string_view face) {
    const Emote* emote = std::ranges::find(kEmotes, face, &Emote::face);
    return emote == std::end(kEmotes) ? nullptr : emote;
}

}  // namespace

// COLOR3 is found at offset 2 and gives 3; a colour outside the table gives 1.
int ColorList::getColorType(int color) {
    const int* found = std::ranges::find(kColors, color);
    return found == std::end(kColors) ? 1 : static_cast<int>(found - kColors) + 1;
}

// Type 3 gives "11579568", which is 0xB0B0B0 in decimal. Types 0 and 6 are out of range and give
// COLOR1, "16773120".
std::string ColorList::dencodeColorType(int type) {
    return std::to_string(type >= 1 && type <= std::ssize(kColors) ? kColors[type - 1] : COLOR1);
}

std::string PersonModel::getMoveString(std::string_view face, std::string_view userName) {
    const Emote* emote = EmoteOf(face);
    return emote ? fmt::format("{}{}{}", emote->ownBefore, userName, emote->ownAfter) : "";
}

// The name is the local player's own, because the others read who made the emote: for Ann, "a206"
// gives "Look out: Ann glares at you."
std::string PersonModel::getOtherMoveString(std::string_view face) {
    const Emote* emote = EmoteOf(face);
    const auto player = RoleManager::Instance().roleBaseInfo();
    return emote ? fmt::format("{}{}{}", emote->otherBefore, player->name, emote->otherAfter) : "";
}

std::string PersonModel::getReply(int number) {
    for (const auto& [key, phrase] : kPhrases) {
        if (key == number) return std::string(phrase);
    }
    return {};
}

}  // namespace nightreap
