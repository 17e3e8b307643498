#pragma once

#include "engine/core/single.hpp"
#include "engine/data/json.hpp"
#include "net/local_server.hpp"

namespace nightreap {

struct SCMD30012;

/// The front of the local game server: it has a fresh model answer each command, and then saves the tables. It holds
/// no state of its own.
class LocalManager final : public LocalServer, public engine::Single<LocalManager> {
public:
    /// Makes this the server that the command queue asks.
    static void Plug() { Socket<LocalServer>::Plug(Make<LocalManager>()); }

    /// Throws for a number that no model takes, and when the model fails; nothing is saved then.
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

    std::string GetPlayerInfo() override;
    std::string GetPlayerEquipInfo() override;
    std::string GetPlayerAtt() override;

    /// Sets a member that the player record has, and saves. "honour" is added to instead, as a balance.
    void UpdatePlayer(const std::string& field, const std::string& value);
    void MakeLocalMail(MailVO& mailVo) override;
    /// Stores a box of these items of a drop table, and answers the code that claims it.
    int MakeLocalDrop(int dropId, const std::vector<int>& itemList);
    /// Picks the parts and skills of a gun that the player may try out.
    Shared<SCMD30012> MakeTryWeapon(int goods_id);
    /// Spends that much cash; false when the player has less.
    bool MakeLocalCost(int cost);

    void SaveGetLiBao(int key);
    bool GetLiBao(int key);

    /// Once for each save: lowers the items' attack attributes to what the player's level allows.
    void RevisedGoodsAttribute();
    /// Masks a save from before there was masking.
    void CheckAnti();

    /// Starts a save pass. The files are written in the background, at the latest when the game quits.
    void SaveData();

    static int ReadInt(const engine::Json& data) { return BaseCommand::ReadInt(data); }
    static float ReadFloat(const engine::Json& data) { return BaseCommand::ReadFloat(data); }
    static std::string ReadString(const engine::Json& data) { return BaseCommand::ReadString(data); }
};

}  // namespace nightreap
