#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/event.hpp"
#include "engine/core/single.hpp"

namespace Loomkit {

/// Event buses keyed by name, one for each list of argument types: `Events::Any<int>::Instance().Dispatch("hit", 3)`.
struct Events {
    template <class... Args>
    class Any : public engine::Single<Any<Args...>> {
    public:
        using CallBack = engine::Handler<Args...>;

        void AddListener(const std::string& eventName, const CallBack& callBack) {
            _eventDict[eventName].Add(callBack);
        }

        void RemoveListener(const std::string& eventName, const CallBack& callBack) {
            if (auto* event = Find(eventName)) event->Remove(callBack);
        }

        void Dispatch(const std::string& eventName, Args... args) {
            if (const auto* event = Find(eventName)) (*event)(args...);
        }

        void Clean(const std::string& eventName) {
            if (auto* event = Find(eventName)) event->Clear();
        }

    private:
        engine::Event<Args...>* Find(const std::string& eventName) {
            const auto found = _eventDict.find(eventName);
            return found == _eventDict.end() ? nullptr : &found->second;
        }

        std::unordered_map<std::string, engine::Event<Args...>> _eventDict;
    };

    using Null = Any<>;
};

}  // namespace Loomkit
