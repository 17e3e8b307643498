#pragma once

#include "game/base/main_manager.hpp"

namespace nightreap {

/// The game's main object: it starts on the title, loads the tables, and knows which scene stands for which type.
class ZombieGameMain final : public MainManager {
public:
    void OnInitialize() override;
    /// Loads the tables once, over several frames, and raises `OnDataInited`.
    void InitData() override;
    void ShowCreateRoleScene() override;
    void OnEntedSence(int senceId, int type) override;
    void Logout() override;

    void Describe(engine::Fields& field) override;

private:
    Routine LoadTables();
    void OnDayTurned();
    void SwitchTo(int senceId, Shared<QelGameBaseScene::GameScene> scene);

    /// Where effects play that belong to no node.
    Ref<Node> AudioObj;
};

}  // namespace nightreap
