/*
 * Stands in for the HUD by appending each request to a public list that a test reads, oldest
 * first. Windows and boxes come back as new bare nodes, which are not kept here.
 */
#pragma once

#include "game/base/hud.hpp"

namespace support {

/// A HUD that only notes what it is asked to show. Its windows and boxes are bare nodes.
class FakeHud : public nightreap::Hud {
public:
    struct Box {
        nightreap::AlertMessageType type;
        std::string message;
        // Stored and not run: a test that wants the box's OK pressed calls it itself.
        engine::Handler<> pressOK;
    };

    engine::Ref<engine::Node> ShowWindow(const std::string& name, bool, nightreap::WindowShowType) override {
        windows.push_back(name);
        return engine::Node::Create(name);
    }

    void ShowLoading(bool isShow, const std::string&) override {
        loading = isShow;
        // Adds 1 for a show and 0 for a hide, so show, show, hide counts 2 and leaves `loading`
        // false.
        timesLoadingShown += isShow;
    }

    engine::Ref<engine::Node> AlertMessageBox(nightreap::AlertMessageType type, const std::string& msg,
                                              engine::Handler<> onOKEvent) override {
        boxes.push_back({type, msg, std::move(onOKEvent)});
        return engine::Node::Create("Box");
    }

    void ShowTip(const std::string& msg) override { tips.push_back(msg); }
    void ShowItemTip(const engine::Shared<nightreap::EquipVO>& item) override { itemTips.push_back(item); }

    std::vector<std::string> windows;
    std::vector<Box> boxes;
    std::vector<std::string> tips;
    std::vector<engine::Shared<nightreap::EquipVO>> itemTips;
    bool loading = false;
    int timesLoadingShown = 0;
};

}  // namespace support
