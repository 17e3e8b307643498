/*
 * Times single commands of the local server for a player who owns 1000 rows of goods. `Measure`
 * makes the player once, and then, before each timed command and with the clock stopped, clears
 * away what earlier rounds added, lets `prepare` set the player up and waits for the saves. Only
 * the one `Run` is on the clock.
 */
#include <benchmark/benchmark.h>

#include "framework/store/db_manager.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "localserver/base_modle.hpp"
#include "localserver/local_manager.hpp"
#include "net/commands/account_commands.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/commands/shop_commands.hpp"
#include "net/net_work_cmd.hpp"
#include "scratch_data.hpp"
#include "support/tables.hpp"

namespace nightreap::localserver {
namespace {

using namespace NetWorkCMD;

constexpr int kPlenty = 1'000'000'000;

// Throws on an empty reply or one that starts with an error, so that a refused command ends the
// benchmark instead of passing for a quick one.
void Run(int cmd, const Shared<BaseCommand>& request) {
    const std::string reply = LocalManager::Instance().HandleCMD(cmd, request);
    if (reply.empty() || reply.starts_with("{\"error\"")) throw Error("Command {} was refused: {}", cmd, reply);
}

/// A rich player whose goods table has that many rows. Answers the wielded gun.
Row MakePlayer(int64_t rows) {
    support::LoadShippedTables();
    Loomkit::DBManager::Instance().Start();
    const auto role = Make<CCMD10003>();
    role->career = role->sex = 1;
    role->nickName = "Bench";
    Run(CREATE_ROLE, role);
    const Row& player = M("player").record();
    for (const char* field : {"gold", "cash", "energy"}) player.SetReal(field, kPlenty);
    player.SetReal("level", 100);
    player.Set("cell_num", kPlenty);
    // The gun that the new player wields also tells which goods fill the table below.
    const Row gun = BaseModle::getGoodsByLocation(ON_EQUIP).At(0);
    while (M("goods").Count() < rows) BaseModle::GiveGoods(gun.Int("goods_id"), 1, 1);
    Run(LOGIN, {});
    return gun;
}

/// Times the main thread's share of a command, which includes handing the save pass to the writer. `prepare` sets
/// the player up for the command and answers its request.
void Measure(benchmark::State& state, int cmd, Shared<BaseCommand> (*prepare)(const Row& gun)) {
    const ScratchData data;
    const Row gun = MakePlayer(state.range(0));
    // Read once the table is full, so the player's own rows have ids up to this one and outlast
    // the clearing in the loop.
    const int lastId = M("autoId").record().Int("goods");
    for (auto _ : state) {
        state.PauseTiming();
        // Keeps the table at the same size in every round. It must come before `prepare`, whose
        // new goods have higher ids too and would be removed with the rest.
        M("goods").RemoveIf([lastId](const Row& row) { return row.Int("id") > lastId; });
        const auto request = prepare(gun);
        // Saves that the setup caused would otherwise still be under way while the command is
        // timed.
        TableStore::Instance().WaitForSaves();
        state.ResumeTiming();
        Run(cmd, request);
    }
}

// Puts the gun back to level 1 and its values to 1, so that each round strengthens the same gun,
// and hands out 100 of each material that the table asks for.
Shared<BaseCommand> Strengthening(const Row& gun) {
    gun.Set("level", 1);
    for (const char* field : {"stren_num", "attack", "hit", "crit"}) gun.SetReal(field, 1);
    for (const int material : EquipManager::Instance().GetStrengthVO(TableKey(1, gun.Int("subtype"), 2))->goodsList) {
        BaseModle::GiveGoods(material, 1, 100);
    }
    return Make<CCMD15062>(gun.Int("id"), 0);
}

// Needs no setup of its own, as the player's gold and cash start at a billion.
Shared<BaseCommand> TenDraws(const Row&) { return Make<CCMD15300>(0, 2, 0); }

// A result belongs to a fight that was entered, so this enters map 101 first, off the clock. The
// drops to hand in are read from the player's record after that, and city, map and level repeat
// those of the entry.
Shared<BaseCommand> FightResult(const Row&) {
    Run(ENTER_SCENE, Make<CCMD12005>(1, 101, 1));
    const auto result = Make<CCMD15305>();
    result->cityId = result->level = 1;
    result->mapId = 101;
    result->goods_str = M("player_fuben").record().Text("drop");
    return result;
}

// The login takes an empty request, as it does in `MakePlayer`.
Shared<BaseCommand> NoRequest(const Row&) { return {}; }

void WithAFullBag(benchmark::internal::Benchmark* run) { run->Arg(1000)->Unit(benchmark::kMillisecond); }

// The case name between the commas is left empty because `Name` replaces the whole printed name.
BENCHMARK_CAPTURE(Measure, , GOODS_STREN, Strengthening)->Name("LocalCommand")->Apply(WithAFullBag);
BENCHMARK_CAPTURE(Measure, , BET_GOODS, TenDraws)->Name("LocalTenDraws")->Apply(WithAFullBag);
BENCHMARK_CAPTURE(Measure, , SUBMIT_FLIGTH_RESULT, FightResult)->Name("LocalFightResult")->Apply(WithAFullBag);
BENCHMARK_CAPTURE(Measure, , LOGIN, NoRequest)->Name("LocalLogin")->Apply(WithAFullBag);

}  // namespace
}  // namespace nightreap::localserver
