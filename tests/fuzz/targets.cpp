/*
 * Defines the targets that the fuzz tests run. Each prepare function builds a Reader from sound
 * seeds and a function that pushes one input through real parsing code, often writing the result
 * out again to exercise that side too. Reader::Feed wraps the call and decides what counts as a
 * refusal.
 */
#include <gtest/gtest.h>

#include "engine/data/bundle.hpp"
#include "engine/scene/loop.hpp"
#include "engine/scene/template.hpp"
#include "fuzz/target.hpp"
#include "game/base/records/goods_basic.hpp"
#include "localserver/tables/table_file.hpp"
#include "net/command_table.hpp"
#include "net/net_manager.hpp"
#include "support/engine_test.hpp"
#include "support/running_game.hpp"
#include "support/sample_sections.hpp"
#include "support/tables.hpp"

namespace fuzz {
namespace {

using namespace engine;
using namespace nightreap;

Reader JsonText() {
    // The first Parse may refuse the input, but whatever Write produces must parse again. The
    // number 5000000000 does not fit in 32 bits.
    return {{R"({"a":[1,-2.5e3,5000000000,null,true,{}],"b":"枪\u00e9\n"})"}, [](std::string_view input) {
                const std::string written = Json::Parse(input).Write();
                EXPECT_NO_THROW(Json::Parse(written));
            }};
}

Reader ProtoTable() {
    using Table = TableById<GoodsBasic>;
    const Table table{{7, Make<GoodsBasic>(GoodsBasic{.goods_id = 7, .goods_name = "Gun", .parts = {Make<PartVO>()}})}};
    return {{proto::Encode(table)},
            [](std::string_view input) { proto::Encode(proto::Decode<Table>(input, "table")); }};
}

Reader BundleFile() {
    return {{Bundle::Write({{"a", "first"}, {"folder/b", ""}})},
            [](std::string_view input) { Bundle::Parse(input, "bundle"); }};
}

Reader TemplateFile() {
    return {{Template::Load("Prefab/HUD/AlertWin")->Encode(), Template::Load("Prefab/Effect/muzzle_flash")->Encode()},
            [](std::string_view input) { Template::Decode(input, "template").Encode(); }};
}

Reader SaveFile() {
    static constexpr std::string_view kKey = "12345678", kRows = R"([{"id":1,"num":"2"},{"id":2}])";
    // Plain rows, the same rows encrypted, and a lone object where the others hold an array.
    return {{std::string(kRows), localserver::Encrypt(kRows, kKey), R"({"gold":5})"},
            [](std::string_view input) { localserver::DecodeTable(input, false, kKey); }};
}

/// The first byte picks the command, and the rest is its reply.
Reader ServerReply() {
    support::LoadShippedTables();
    // The read function keeps a copy of this pointer, so the game lives as long as the reader.
    const auto game = Make<support::RunningGame>();
    game->StartGame();

    Reader reader;
    const Json replies[] = {Json::Object({{"result", 1}}), Json::Object({{"playerinfo", support::SamplePlayer()}}),
                            Json::Object({{"goods", Json::Array({support::SampleGoods(7)})}})};
    for (size_t command = 0; command < AllCommands().size(); ++command) {
        for (const Json& reply : replies) reader.seeds.push_back(static_cast<char>(command) + reply.Write());
    }
    reader.read = [game](std::string_view input) {
        if (input.empty()) return;
        // The modulo maps any byte to a command, so no garbled first byte is wasted.
        const int cmd = AllCommands()[static_cast<uint8_t>(input[0]) % AllCommands().size()].number;
        NetManager::Instance().ParseNetData(cmd, std::string(input.substr(1)), true);
        Loop::RunFrame(0.02f);
        // One game serves all the inputs, so what a reply leaves here is cleared before it can
        // pile up.
        game->delivered.clear();
        game->hud->windows.clear();
        game->hud->tips.clear();
    };
    return reader;
}

// The names also serve as test names and folder names, so they must be unique and hold only
// letters, digits or underscores.
constexpr Target kTargets[] = {{"json", JsonText},         {"proto", ProtoTable}, {"bundle", BundleFile},
                               {"template", TemplateFile}, {"save", SaveFile},    {"reply", ServerReply},
                               {"packer", PackerSources}};

}  // namespace

void Reader::Feed(std::string_view input) const {
    try {
        read(input);
    } catch (const Error&) {
        // Refusing is a sound answer.
    }
    // Reached after a refusal as well as after a normal read, but not when another exception
    // escapes.
    support::TakeErrors();
}

// Callers take begin and end from separate calls, which works because both spans view the same
// static array.
std::span<const Target> AllTargets() { return kTargets; }

}  // namespace fuzz
