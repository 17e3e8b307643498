#pragma once

#include "engine/scene/component.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

class IReview {
public:
    virtual ~IReview() = default;
    virtual void Show() = 0;
};

/// Asks the store for its review dialog, at most once a run.
class AbroadReview final : public engine::Component, public IReview {
public:
    void Show() override;

private:
    static Routine RunFlow();

    bool isReviewShow = false;
};

/// The game's door to the store's review. Off phones it does nothing.
class ReviewManager final : public Singleton<ReviewManager> {
public:
    void Init();
    void Show() const;

private:
    Ref<AbroadReview> _review;
};

}  // namespace Loomkit
