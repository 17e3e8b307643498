/*
 * Loads two guild tables by name and then builds a made-up guild, with its donations and members,
 * in memory. The made-up lists are cleared before they are filled, so a second InitData replaces
 * them instead of doubling them.
 */
#include "game/data/state/sociaty_manager.hpp"

#include <algorithm>

#include "game/data/local_data_manager.hpp"

namespace nightreap {

namespace {

constexpr int kPlaceholderDonations = 50;
constexpr int kPlaceholderMembers = 10;

}  // namespace

void SociatyManager::InitData() {
    LocalDataManager::Instance().LoadTable("SociatyTrem", tremVO_);
    LocalDataManager::Instance().LoadTable("Sociaty", sociatyList_);
    MakePlaceholderGuild();
}

// Searches the list from the front, so the first record wins if an id occurs twice.
Shared<SociatySuperviseVO> SociatyManager::GetSuperviseVO(int id) const {
    const auto found = std::ranges::find(sociatyList_, id, &SociatySuperviseVO::id);
    return found == sociatyList_.end() ? nullptr : *found;
}

void SociatyManager::MakePlaceholderGuild() {
    mySociaty_ = Make<SociatyVO>();
    dedicateLst_.clear();
    // Runs from "test0" with a count of 0 to "test49" with 490000.
    for (int i = 0; i < kPlaceholderDonations; ++i) {
        dedicateLst_.push_back(Make<DedicateVO>(DedicateVO{.name = fmt::format("test{}", i), .count = i * 10000}));
    }
    memberList_.clear();
    // The levels run from 0 to 90 in tens, and the state alternates between 0 and 1.
    for (int i = 0; i < kPlaceholderMembers; ++i) {
        memberList_.push_back(Make<MemberVO>(MemberVO{.id = i,
                                                      .name = fmt::format("player{}", i),
                                                      .level = i * 10,
                                                      .job = 1,
                                                      .sit = 2,
                                                      .time = 10,
                                                      .state = i % 2}));
    }
}

}  // namespace nightreap
