#pragma once

#include "framework/runtime/notice.hpp"

namespace Loomkit::Platform {

/// How a variant of the game service reports back.
class Handler final : public Singleton<Handler> {
public:
    static void SetCallback(engine::Handler<> initializeHandler, engine::Handler<bool> loginHandler) {
        Instance()._initializeHandler = std::move(initializeHandler);
        Instance()._loginHandler = std::move(loginHandler);
    }
    static void RunInitialized() { Instance()._initializeHandler(); }
    static void RunLoginHandler(bool isLogined) { Instance()._loginHandler(isLogined); }

private:
    engine::Handler<> _initializeHandler;
    engine::Handler<bool> _loginHandler;
};

/// Runs when a saved game has been read.
struct SyncMetadata {
    using Handler = Notice<SyncMetadata>;
};

}  // namespace Loomkit::Platform
