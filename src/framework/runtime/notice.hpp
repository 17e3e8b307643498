#pragma once

#include "framework/singleton.hpp"

namespace Loomkit {

/// An application-wide event without arguments, one for each topic.
template <class Topic>
class Notice final : public Singleton<Notice<Topic>> {
public:
    static void Add(const Handler<>& callBack) { Notice::Instance()._callBack.Add(callBack); }
    static void Remove(const Handler<>& callBack) { Notice::Instance()._callBack.Remove(callBack); }
    static void Run() { Notice::Instance()._callBack(); }

private:
    Event<> _callBack;
};

/// Tells the shown shell windows that the user's data has changed.
struct Gold {
    using Handler = Notice<Gold>;
};

}  // namespace Loomkit
