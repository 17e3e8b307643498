#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

// What a character knows of the widgets over its head.
namespace nightreap {

class Character;

/// Marks the node under which all floating texts and head titles live.
class HUDRoot final : public engine::Component {
public:
    /// Empty until the HUD has been built.
    static Ref<Node> go();

private:
    void WhenCreated() override;
};

/// Texts that rise from a point and fade.
class FloatingTextBase : public engine::Component {
public:
    /// The text waits `stayDuration` seconds before it moves. `dir` multiplies its drift to the side, and a `fsize`
    /// of 0 takes the usual size.
    virtual void Add(const std::string& text, Color c, float stayDuration, float dir, int fsize) = 0;
};

/// A title with a blood bar. It is no component by itself, so that a window can be one.
class HeadTitleBase {
public:
    virtual ~HeadTitleBase() = default;

    /// From 0 to 1.
    virtual void SetProgress(float progress) = 0;
    /// A shown bar hides itself after a while.
    virtual void ShowProgressBar(bool isShow, bool isCollect = false) = 0;

    Ref<Character> Owner;
};

}  // namespace nightreap
