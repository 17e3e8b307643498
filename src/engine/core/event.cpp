/*
 * Edits a subscriber list by building a new one and swapping it in, so a raise that copied the
 * pointer goes on walking the old list. Edits start from `Living`, so a dead handler stays stored
 * until the next edit and is skipped until then.
 */
#include "engine/core/event.hpp"

#include <algorithm>

namespace engine {

EventBase::List EventBase::Living() const {
    List living = handlers_ ? *handlers_ : List{};
    std::erase_if(living, [](const HandlerBase& handler) { return !handler; });
    return living;
}

void EventBase::Append(const HandlerBase& handler) {
    List list = Living();
    if (handler) list.push_back(handler);
    handlers_ = std::make_shared<List>(std::move(list));
}

void EventBase::RemoveLast(const HandlerBase& handler) {
    List list = Living();
    const auto last = std::find(list.rbegin(), list.rend(), handler);
    // A reverse iterator's `base()` is one place past its element, hence the `next`: in {a, b, a},
    // removing a erases index 2.
    if (last != list.rend()) list.erase(std::next(last).base());
    handlers_ = std::make_shared<List>(std::move(list));
}

void EventBase::RemoveAllOf(const Object& owner) {
    List list = Living();
    std::erase_if(list, [&](const HandlerBase& handler) { return handler.IsOwnedBy(owner); });
    handlers_ = std::make_shared<List>(std::move(list));
}

bool EventBase::Holds(const HandlerBase& handler) const {
    return handlers_ && std::find(handlers_->begin(), handlers_->end(), handler) != handlers_->end();
}

int EventBase::Count() const {
    if (!handlers_) return 0;
    return std::count_if(handlers_->begin(), handlers_->end(), [](const HandlerBase& each) { return bool(each); });
}

}  // namespace engine
