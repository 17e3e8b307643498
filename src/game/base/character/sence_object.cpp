/*
 * Passes the node of a destroyed object to the resources manager for disposal.
 */
#include "game/base/character/sence_object.hpp"

#include "game/base/resources/resources_manager.hpp"

namespace nightreap {

void SenceObject::OnDestroyed() { ResourcesManager::DestorySceneObject(Host()); }

}  // namespace nightreap
