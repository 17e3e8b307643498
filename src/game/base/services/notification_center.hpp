#pragma once

#include <any>
#include <map>

#include "engine/core/single.hpp"
#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

struct Notification {
    /// With a sender, only the observers on its node are told.
    Ref<engine::Component> sender;
    std::string name;
    std::any data;
};

/// Lets a component answer the notifications that reach its node, each by its name.
class NotificationReceiver {
public:
    void Receive(const Notification& notification) const { answers_.Get(notification.name)(notification); }

protected:
    ~NotificationReceiver() = default;

    void Answer(const std::string& name, Handler<const Notification&> answer) { answers_.Set(name, answer); }

private:
    OrderedMap<std::string, Handler<const Notification&>> answers_;
};

/// A message board keyed by name. A posted notification goes to every receiver on the nodes of that name's observers.
class NotificationCenter final : public engine::Single<NotificationCenter> {
public:
    void AddObserver(Ref<engine::Component> observer, const std::string& name, Ref<engine::Object> sender = {});
    void RemoveObserver(Ref<engine::Component> observer, const std::string& name);
    void PostNotification(Ref<engine::Component> aSender, const std::string& aName, std::any aData = {});
    void PostNotification(const Notification& aNotification);

private:
    std::map<std::string, std::vector<Ref<engine::Component>>> notifications;
};

}  // namespace nightreap
