/*
 * Answers SDK calls from a script instead of a network. Answers are queued in one shared mailbox,
 * which the loop empties in its Input phase, so a callback from there never runs inside the call
 * that asked for it. An advert holds its SDK and an index into the list of records, reads the
 * script there and writes back what was done to it.
 */
#include "engine/services/stand_ins.hpp"

#include <utility>

#include "engine/scene/component.hpp"
#include "engine/scene/loop.hpp"

namespace engine {
namespace {

class Mailbox final : public Object, public Single<Mailbox> {
public:
    Mailbox() { Loop::At(Phase::Input).Add(this, &Mailbox::Deliver); }

    std::vector<Handler<>> waiting;

private:
    void Deliver() {
        // Takes the list away before running it: a handler may queue another, which then lands in
        // the emptied list and waits for the next delivery.
        for (const Handler<>& event : std::exchange(waiting, {})) Guarded(nullptr, event);
    }
};

void NextFrame(Handler<> event) { Mailbox::Instance().waiting.push_back(std::move(event)); }

class StandInAdvert final : public Advert {
public:
    StandInAdvert(StandInAdverts& sdk, size_t index) : sdk_(sdk), index_(index) {}

    void Load() override {
        // `NeverEnds` matches neither test, so nothing is queued and the caller is left waiting.
        if (sdk_->loading == StandInAdverts::Loading::Fails) NextFrame({this, [this] { events.failedToLoad(); }});
        if (sdk_->loading == StandInAdverts::Loading::Succeeds) NextFrame({this, &StandInAdvert::FinishLoading});
    }

    bool IsLoaded() const override { return isLoaded_; }

    void Show() override {
        isLoaded_ = false;
        record().wasShown = true;
        const bool isFullScreen = record().kind == AdvertKind::Interstitial || record().kind == AdvertKind::Rewarded;
        if (isFullScreen) NextFrame({this, &StandInAdvert::Open});
    }

    void Destroy() override {
        // Answers may still be queued for this advert; with the handlers replaced they no longer
        // reach the former listener.
        events = {};
        record().wasDestroyed = true;
    }

private:
    // Looked up by index on each use, because `created` may move its records when it grows.
    StandInAdverts::Record& record() const { return sdk_->created[index_]; }

    void FinishLoading() {
        isLoaded_ = true;
        events.loaded();
    }

    void Open() {
        if (sdk_->viewing == StandInAdverts::Viewing::FailsToShow) return events.failedToShow();
        events.opening();
        NextFrame({this, &StandInAdvert::Close});
    }

    void Close() {
        const bool wasWatched = sdk_->viewing == StandInAdverts::Viewing::WatchedToTheEnd;
        // The reward is raised before the closing, so a listener to `closed` already knows whether
        // it was earned.
        if (wasWatched && record().kind == AdvertKind::Rewarded) events.rewardEarned();
        events.closed();
    }

    Ref<StandInAdverts> sdk_;
    size_t index_;
    bool isLoaded_ = false;
};

Shared<ReviewSdk::Operation> EndNextFrame(const std::string& error) {
    const auto operation = Make<ReviewSdk::Operation>();
    // The caller already holds this same operation and sees `isDone` change on it one delivery
    // later.
    NextFrame([operation, error] { *operation = {.isDone = true, .error = error}; });
    return operation;
}

}  // namespace

Sdks::Sdks()
    : adverts(Make<StandInAdverts>()),
      reporting(Make<StandInReporting>()),
      review(Make<StandInReview>()),
      social(Make<StandInSocial>()) {}

void StandInAdverts::Initialize(Handler<> done) {
    if (initializes) NextFrame(std::move(done));
}

Shared<Advert> StandInAdverts::Create(AdvertKind kind, std::string unitId) {
    // The size is the index that the `push_back` below fills, so the two steps must keep this
    // order.
    const Shared<Advert> advert = Make<StandInAdvert>(*this, created.size());
    created.push_back({kind, std::move(unitId), *advert});
    return advert;
}

void StandInReporting::CheckAndFixDependencies(std::function<void(std::string_view)> done) {
    const auto start = [this, done] {
        // The thread gets its own copies of `done` and `status`, so later changes to the field do
        // not reach it.
        worker_ = std::jthread(done, status);
        // Assigning an empty `jthread` joins the old one, so this delivery waits until `done` has
        // returned.
        NextFrame({this, [this] { worker_ = {}; }});
    };
    NextFrame({this, start});
}

Shared<const ReviewSdk::Operation> StandInReview::RequestFlow() {
    ++requests;
    return EndNextFrame(requestError);
}

Shared<const ReviewSdk::Operation> StandInReview::LaunchFlow(const std::string&) {
    ++launches;
    return EndNextFrame(launchError);
}

void StandInSocial::Initialize(Handler<> done, Handler<bool> gameShown) {
    gameShown_ = std::move(gameShown);
    // Queued ahead of `done`, which can therefore already ask `IsInitialized`. When `initializes`
    // is false, `done` still runs but the answer stays false.
    NextFrame({this, [this] { isInitialized_ = initializes; }});
    NextFrame(std::move(done));
}

void StandInSocial::ShareLink(const std::string& link, Handler<const ShareResult&> done) {
    sharedLinks.push_back(link);
    // The game is reported covered within this call; the next delivery reports it shown again and
    // then hands over the result.
    gameShown_(false);
    NextFrame({this, [this] { gameShown_(true); }});
    NextFrame({this, [this, done] { done(result); }});
}

}  // namespace engine
