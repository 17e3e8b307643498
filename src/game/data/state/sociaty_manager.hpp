/*
 * Keeps the guild tables and the player's guild in one shared instance, which InitData has to fill
 * before the getters have anything to give.
 */
#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/guild_records.hpp"

namespace nightreap {

/// The guild tables, and a placeholder guild.
class SociatyManager : public engine::Single<SociatyManager> {
public:
    void InitData();

    const std::vector<Shared<SociatySuperviseVO>>& GetSociatyList() const { return sociatyList_; }
    /// Empty for an unknown id.
    Shared<SociatySuperviseVO> GetSuperviseVO(int id) const;
    Shared<SociatyTremVO> TremVO() const { return tremVO_; }
    Shared<SociatyVO> GetSociatyVO() const { return mySociaty_; }
    // Hands out the stored list itself, so a caller's changes stay until InitData builds it anew.
    std::vector<Shared<DedicateVO>>& GetDedicateList() { return dedicateLst_; }
    std::vector<Shared<MemberVO>>& GetMemberList() { return memberList_; }
    // The same list as GetMemberList gives, so a change made through one shows through the other.
    std::vector<Shared<MemberVO>>& GetNMemberList() { return memberList_; }
    int GetSkillLevel() const { return 0; }

    int socaiatyExp = 40;
    int myJob = 3;
    int myDedicate = 999;

private:
    void MakePlaceholderGuild();

    std::vector<Shared<SociatySuperviseVO>> sociatyList_;
    Shared<SociatyTremVO> tremVO_;
    Shared<SociatyVO> mySociaty_;
    std::vector<Shared<DedicateVO>> dedicateLst_;
    std::vector<Shared<MemberVO>> memberList_;
};

}  // namespace nightreap
