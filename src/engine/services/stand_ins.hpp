#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/services/sdks.hpp"

// SDKs that talk to nobody. Their public fields script what they answer and record what they were asked.
namespace engine {

class StandInAdverts final : public Object, public AdvertSdk {
public:
    enum class Loading { Succeeds, Fails, NeverEnds };
    enum class Viewing { WatchedToTheEnd, ClosedEarly, FailsToShow };

    struct Record {
        AdvertKind kind;
        std::string unitId;
        /// Through it a test can raise any event, such as a tap on a banner.
        Ref<Advert> advert;
        bool wasShown = false;
        bool wasDestroyed = false;
    };

    bool initializes = true;
    /// For the adverts that are loaded, or shown, from now on.
    Loading loading = Loading::Succeeds;
    Viewing viewing = Viewing::WatchedToTheEnd;
    std::vector<Record> created;

    void Initialize(Handler<> done) override;
    Shared<Advert> Create(AdvertKind kind, std::string unitId) override;
};

class StandInReporting final : public Object, public ReportingSdk {
public:
    std::string status{kAvailable};
    std::atomic<bool> isAppStarted = false;

    /// The worker starts in the next frame and has ended in the one after.
    void CheckAndFixDependencies(std::function<void(std::string_view status)> done) override;
    void StartDefaultApp() override { isAppStarted = true; }

private:
    std::jthread worker_;
};

class StandInReview final : public ReviewSdk {
public:
    std::string requestError, launchError;
    int requests = 0, launches = 0;

    Shared<const Operation> RequestFlow() override;
    Shared<const Operation> LaunchFlow(const std::string& reviewInfo) override;
};

class StandInSocial final : public Object, public SocialSdk {
public:
    bool initializes = true;
    ShareResult result;
    bool isAppActive = false;
    std::vector<std::string> sharedLinks;

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(Handler<> done, Handler<bool> gameShown) override;
    void ActivateApp() override { isAppActive = true; }
    /// Covers the game for one frame.
    void ShareLink(const std::string& link, Handler<const ShareResult&> done) override;

private:
    bool isInitialized_ = false;
    Handler<bool> gameShown_;
};

}  // namespace engine
