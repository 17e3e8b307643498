/*
 * Keeps a list of observers for each notification name and delivers a posted notification through
 * their nodes. An observer only marks a node: the post walks all components there and calls those
 * that are a `NotificationReceiver`.
 */
#include "game/base/services/notification_center.hpp"

#include <algorithm>

#include "game/base/debug_print.hpp"

namespace nightreap {

using engine::Component;

void NotificationCenter::AddObserver(Ref<Component> observer, const std::string& name, Ref<engine::Object>) {
    if (name.empty()) return DebugPrint::Log("Null name specified for notification in AddObserver.");
    auto& observers = notifications[name];
    // Adding the same observer twice under a name keeps one entry.
    if (std::find(observers.begin(), observers.end(), observer) == observers.end()) observers.push_back(observer);
}

void NotificationCenter::RemoveObserver(Ref<Component> observer, const std::string& name) {
    const auto found = notifications.find(name);
    if (found == notifications.end()) return;
    std::erase(found->second, observer);
    // No empty list stays behind, so a later post reports the name as not found.
    if (found->second.empty()) notifications.erase(found);
}

void NotificationCenter::PostNotification(Ref<Component> aSender, const std::string& aName, std::any aData) {
    PostNotification({aSender, aName, std::move(aData)});
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
    if (aNotification.name.empty()) return DebugPrint::Log("Null name sent to PostNotification.");
    const auto found = notifications.find(aNotification.name);
    if (found == notifications.end()) return DebugPrint::Log("Notify list not found in PostNotification.");

    // Empty references go first, since the loop calls `Host()` on each one left.
    std::erase(found->second, Ref<Component>());
    // Walks a copy, so that an answer may add or remove observers during the post.
    for (const Ref<Component>& observer : std::vector(found->second)) {
        if (aNotification.sender && &aNotification.sender->Host() != &observer->Host()) continue;
        engine::Tell(observer->Host(), [&](Component& each) {
            if (const auto* receiver = dynamic_cast<NotificationReceiver*>(&each)) receiver->Receive(aNotification);
        });
    }
}

}  // namespace nightreap
