/*
 * Asks for the sound asset that each zombiesound row names.
 */
#include "pack/game/checks.hpp"

namespace pack {

void CheckAssets(Checker& check) {
    check.Each("zombiesound", check.game.sounds, [&](const AudioVO& sound) { check.Asset("sound", "", sound.name); });
}

}  // namespace pack
