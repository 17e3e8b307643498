/*
 * Picks a guild building's current and next level rows out of its level list, and loads a level's
 * icon by name.
 */
#include "game/base/records/guild_records.hpp"

#include "game/base/resources/resources_manager.hpp"

namespace nightreap {

namespace {

Shared<SuperviseLevelVO> EntryAt(const std::vector<Shared<SuperviseLevelVO>>& list, int position) {
    return position >= 0 && position < std::ssize(list) ? list[position] : nullptr;
}

}  // namespace

Shared<engine::Texture> SuperviseLevelVO::GetIcon() const { return ResourcesManager::Instance().LoadGoodsIcon(icon); }

// Levels count from 1 and places from 0, so level 3 reads place 2; level 0 gives none.
Shared<SuperviseLevelVO> SociatySuperviseVO::levelVO() const { return EntryAt(levelList, level - 1); }

Shared<SuperviseLevelVO> SociatySuperviseVO::nextLevelVO() const { return EntryAt(levelList, level); }

}  // namespace nightreap
