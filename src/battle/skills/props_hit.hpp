#pragma once

#include "battle/skills/hit_sequence.hpp"

namespace nightreap {

/// Plays a prop's reactions to hits, which are effects and nothing else.
class PropsHit final : public HitSequence {
public:
    void Stop() override;

private:
    void BeginStep() override;

    std::vector<Ref<BasicEffect>> effList;
};

}  // namespace nightreap
