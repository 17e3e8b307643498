#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Tells the home room that a workshop window has opened (0) or closed (1).
class DelegateHome : public engine::Single<DelegateHome> {
public:
    using UpgradeBuild = Handler<int>;

    void AddUpBuild(const UpgradeBuild& handler) { upgradeBuild.Add(handler); }
    void RemoveUpBuild(const UpgradeBuild& handler) { upgradeBuild.Remove(handler); }
    void RunUpBuild(int state) { upgradeBuild(state); }

private:
    Event<int> upgradeBuild;
};

}  // namespace nightreap
