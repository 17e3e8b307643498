/*
 * Starts the scene switcher and then seven state managers in a fixed sequence; shutting down calls
 * the scene switcher alone.
 */
#include "game/base/game_manager.hpp"

#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/bag_pack_manager.hpp"
#include "game/data/state/drop_pack_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/shop_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "net/chat/chat_manager.hpp"

namespace nightreap {

// A new manager needs a deliberate place here, since its position decides whether it hears a reply
// before or after the others.
void GameManager::Initialize() {
    SceneManager::Instance().Initialize();
    TaskManager::Instance().Initialize();
    BagPackManager::Instance().Initialize();
    FriendManager::Instance().Initialize();
    ShopManager::Instance().Initialize();
    DropPackManager::Instance().Initialize();
    ChatManager::Instance().Initialize();
    ArenaManager::Instance().Initialize();
}

void GameManager::UnInitialize() { SceneManager::Instance().UnInitialize(); }

}  // namespace nightreap
