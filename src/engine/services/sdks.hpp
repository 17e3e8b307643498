#pragma once

#include <functional>
#include <string>

#include "engine/core/handler.hpp"
#include "engine/core/shared.hpp"
#include "engine/core/single.hpp"

// What the game asks of the outside services on a phone. Answers come on later frames.
namespace engine {

enum class AdvertKind { TopBanner, BottomBanner, Interstitial, Rewarded };

/// One advert, which is loaded once and shown once.
class Advert : public Object {
public:
    struct Events {
        Handler<> loaded, failedToLoad, failedToShow, rewardEarned, closed;
        /// A full-screen advert has appeared, or a banner has been tapped.
        Handler<> opening;
    };

    Events events;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// Takes it off the screen; no event follows.
    virtual void Destroy() = 0;
};

class AdvertSdk {
public:
    virtual ~AdvertSdk() = default;

    virtual void Initialize(Handler<> done) = 0;
    virtual Shared<Advert> Create(AdvertKind kind, std::string unitId) = 0;
};

/// Analytics and crash reports.
class ReportingSdk {
public:
    static constexpr std::string_view kAvailable = "Available";

    virtual ~ReportingSdk() = default;

    /// `done` gets the name of the resulting status, on a worker thread that ends before this object does.
    virtual void CheckAndFixDependencies(std::function<void(std::string_view status)> done) = 0;
    /// From here on the SDK reports crashes by itself. Safe on any thread.
    virtual void StartDefaultApp() = 0;
};

/// The store's own dialog for rating the game.
class ReviewSdk {
public:
    struct Operation {
        bool isDone = false;
        /// The name of the error code; empty for success.
        std::string error;
        /// What a successful request gives, and a launch takes.
        std::string reviewInfo;
    };

    virtual ~ReviewSdk() = default;

    virtual Shared<const Operation> RequestFlow() = 0;
    virtual Shared<const Operation> LaunchFlow(const std::string& reviewInfo) = 0;
};

struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `gameShown` is told when the SDK's own screens cover and uncover the game.
    virtual void Initialize(Handler<> done, Handler<bool> gameShown) = 0;
    virtual void ActivateApp() = 0;
    virtual void ShareLink(const std::string& link, Handler<const ShareResult&> done) = 0;
};

/// The SDKs in use: the stand-ins, until a port to a phone or a test puts others here.
struct Sdks final : Single<Sdks> {
    Sdks();

    Shared<AdvertSdk> adverts;
    Shared<ReportingSdk> reporting;
    Shared<ReviewSdk> review;
    Shared<SocialSdk> social;
};

}  // namespace engine
