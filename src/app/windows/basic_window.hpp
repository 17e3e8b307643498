#pragma once

#include "framework/windows/base_window_view.hpp"

namespace Tolvane {

/// The ways in which a window can make its entrance.
enum class Exhibition { LeftToRight, RightToLeft, UpToButtom, ButtomToUp, SmallToLarge, LargeToSmall };

/// Base of the shell's windows: built from the template of its `ViewName`, and kept up to date with the language and
/// the user's data while it is shown.
class BasicWindow : public BaseWindowView {
public:
    void Init(int type) override;
    void Show() override;
    void Hide() override;

protected:
    Ref<Node> LoadUI(const std::string& uiName) override;

    virtual void OnChangeLanguage() {}
    virtual void OnRefreshUserData() {}
    /// The entrance has ended.
    virtual void MoveComplete() {}

    static void PlayClickSound();
    static void ResetUI(Node& uiTrans, std::string name);
    Ref<Node> GetChild(std::string_view name) const { return Panel->Find(name); }

    /// A start offset of 0 and a start scale of 1 leave the choice to the kind of entrance.
    void DoAnimation(Exhibition exhb) { DoAnimation(*Panel, exhb); }
    void DoAnimation(Node& trans, Exhibition exhb) { DoAnimation(trans, Vec2(), Vec3(1), exhb); }
    void DoAnimation(Node& trans, Vec2 from, Exhibition exhb) { DoAnimation(trans, from, Vec3(1), exhb); }
    void DoAnimation(Node& trans, Vec3 scale, Exhibition exhb) { DoAnimation(trans, Vec2(), scale, exhb); }
    void DoAnimation(Node& trans, Vec2 from, Vec3 scale, Exhibition exhb);

private:
    void PlayAnimation(Node& trans, Vec2 from, Vec3 scale, Exhibition exhb, float time);
};

}  // namespace Tolvane
