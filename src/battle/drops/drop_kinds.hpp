#pragma once

#include "battle/drops/drop_item.hpp"

namespace nightreap {

class Gold final : public DropItem {
public:
    void OnTouch(Vec3 point) override;
};

/// A timed attack bonus.
class ActItem final : public DropItem {
public:
    int type() const override { return DropType::DROP_TYPE2; }
    int count() const override;
    void OnTouch(Vec3 point) override;

private:
    void WhenCreated() override;
};

/// A health pack.
class XueBaoItem final : public DropItem {
public:
    int type() const override { return DropType::DROP_TYPE3; }
    int count() const override;
    void OnTouch(Vec3 point) override;

private:
    void WhenCreated() override;
};

/// A timed defence bonus.
class DefItem final : public DropItem {
public:
    int type() const override { return DropType::DROP_TYPE4; }
    int count() const override;
    void OnTouch(Vec3 point) override;

private:
    void WhenCreated() override;
};

class GoodsItem final : public DropItem {
public:
    int type() const override { return DropType::DROP_TYPE6; }
    void OnTouch(Vec3 point) override;
};

class CashItem final : public DropItem {
public:
    int type() const override { return DropType::DROP_TYPE7; }
    void OnTouch(Vec3 point) override;
};

/// A treasure box. The server pays its contents, so touching it collects nothing.
class DropBox final : public DropItem {
public:
    int type() const override { return DropType::DROP_TYPE8; }
    void OnTouch(Vec3 point) override;
};

/// Base of the trial drops, which the scene keeps. They stay where they land until the player walks onto them.
class TrialDrop : public DropItem {
public:
    void OnTouch(Vec3 point) override;

    /// Which of the scene's trial entries it gives.
    int dataId = 0;

private:
    void WhenCreated() override;
};

class DropWeapon final : public TrialDrop {
public:
    int type() const override { return DropType::DROP_TYPE9; }
};

class DropSkillBox final : public TrialDrop {
public:
    int type() const override { return DropType::DROP_TYPE10; }
};

}  // namespace nightreap
