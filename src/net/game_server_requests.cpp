/*
 * Carries commands to the game server over HTTP and decides what becomes of a failure. `PostData`
 * keeps the request and marks the gate busy, then the routine `PostWWWData` adds the login fields,
 * waits frame by frame for the transfer and hands the outcome to `OnReplyText` or
 * `OnTransportError`. A failure that the player is told of leaves `isSending` set and opens the
 * network-error window, so the queue stands still until `RePostData` or `setBeginSending` answers
 * it. The steps share `curCMD`, `curParam`, `isSending` and `toldFailures_`.
 */
#include "engine/core/time.hpp"
#include "engine/io/http.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/scene/game_scene.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "net/command_table.hpp"
#include "net/local_server.hpp"
#include "net/net_manager.hpp"
#include "net/secrets.hpp"

namespace nightreap {

namespace {

using namespace NetWorkCMD;

/// Commands whose failure reads as an empty reply, so that the game can be played with no server.
bool FailsSilently(int cmd) {
    return cmd == GET_NOTICE_MESSAGE || cmd == CHECK_VERSION || cmd == NOTICE_BET_GOODS || cmd == SEND_PLAYER_LOG;
}

/// Commands that the player is not waiting for.
bool RunsInBackground(int cmd) {
    return cmd == HEART_BEAT || cmd == GET_NOTICE_MESSAGE || cmd == NOTICE_BET_GOODS || cmd == SEND_PLAYER_LOG ||
           cmd == GET_FIGHT_FRIEND;
}

/// Why a request got no reply, in words of the log.
std::string CauseOf(const engine::HttpRequest& request, const NetManager& net) {
    using engine::HttpFailure;
    switch (request.failure()) {
        case HttpFailure::BadAddress:
            return net.HTTP_CMD_URL.empty() ? "no server address is set" : "the server address names no web host";
        case HttpFailure::Unreachable: return "no server answers at the address";
        case HttpFailure::Stalled: return fmt::format("the server sent nothing for {} s", net.stallSeconds);
        case HttpFailure::TimedOut: return fmt::format("the reply did not end within {} s", net.timeoutSeconds);
        case HttpFailure::Closed: return "the server closed the connection before its reply was whole";
        case HttpFailure::ErrorStatus: return fmt::format("the server answered with status {}", request.status());
        case HttpFailure::TooLarge: return "the reply is too large";
        case HttpFailure::None:
        case HttpFailure::Stopped:
        case HttpFailure::Other: break;
    }
    return "the transfer failed";
}

std::string_view ModuleOf(int cmd) {
    const bool isNamed = MainManager::Instance().gameModel == GAME_MODEL::NETWORK || cmd == CHECK_VERSION;
    return isNamed ? CommandInfoOf(cmd).module : "Local";
}

}  // namespace

void NetManager::AddLocalState(FormFields& fields) {
    LocalServer& local = Socket<LocalServer>::Get();
    Snapshots now{local.GetPlayerInfo(), local.GetPlayerEquipInfo(), local.GetPlayerAtt()};
    // An empty `lastSent_` equals no snapshot, so the first request and the one after a lost
    // transfer carry all three texts. A change in one of them sends all three again, and an
    // unchanged state adds nothing.
    if (now != lastSent_) {
        fields.Set("pi", now.playerInfo);
        fields.Set("ei", now.equipInfo);
        fields.Set("pa", now.playerAtt);
        // Noted as sent before the outcome is known; `OnTransportError` takes it back.
        lastSent_ = std::move(now);
    }
    if (std::exchange(isNewUser, false)) fields.Set("ir", "1");
}

void NetManager::AddLogin(FormFields& fields) {
    if (ssid.empty()) ssid = "0";
    if (player_id.empty()) player_id = "0";
    const auto& role = RoleManager::Instance();
    fields.TryAdd("ssid", ssid);
    fields.TryAdd("session_id", role.AccountInfo->accountkey);
    fields.Set("pid", engine::ToText(role.roleBaseInfo()->id));
}

std::string NetManager::UrlOf(int cmd) const {
    return fmt::format("{}?c={}&cmd={}&t={}", HTTP_CMD_URL, ModuleOf(cmd), cmd, engine::ToText(engine::Time::Now()));
}

void NetManager::PostData(int cmd, FormFields fields) {
    curCMD = cmd;
    curParam = fields;
    // Set here and not in the routine, which first waits a frame: `SendDataThread` could start a
    // second request in between.
    isSending = true;
    MainManager::Instance().StartRoutine(PostWWWData(cmd, std::move(fields)));
}

void NetManager::RePostData() {
    isAsking_ = false;
    // The player asked for this one, so they hear how it ends.
    toldFailures_.erase(curCMD);
    // `curIsPoll_` and `netRequest_` still describe this request, as `isSending` kept the queue
    // from starting another, so the repost counts as the same request.
    PostData(curCMD, curParam);
}

void NetManager::setBeginSending() {
    isAsking_ = false;
    // Released before `OnRefused`, so whatever that tells already finds the request ended.
    isSending = false;
    OnRefused(curCMD);
}

void NetManager::AlertNetErrorMessage() {
    // The player answers for the failed request; a poll asks again on its own once they have.
    isAsking_ = true;
    std::erase_if(netSendCmdQueue_, [](const NetCMDData& each) { return each.isPoll; });
    CurrentScene()->ShowWindow("NetErrorWindow");
    BaseManager::ShowLoading(false);
}

bool NetManager::IsToBeTold(int cmd, engine::HttpFailure failure) {
    if (!curIsPoll_ && !RunsInBackground(cmd)) return true;
    // With `Unreachable` twice and then `TimedOut`, the first inserts an entry and is told, the
    // second finds the same kind and stays quiet, and the third replaces it and is told again. A
    // readable reply erases the entry in `PostWWWData`.
    const auto [told, isFirst] = toldFailures_.try_emplace(cmd, failure);
    return isFirst || std::exchange(told->second, failure) != failure;
}

void NetManager::AnswerFailure(int cmd, engine::HttpFailure failure, std::string_view line) {
    if (IsToBeTold(cmd, failure)) {
        DebugPrint::Print(failure == engine::HttpFailure::None ? engine::LogLevel::Error : engine::LogLevel::Warning,
                          line);
        failureTold = failure;
        // `isSending` stays set on this path: the failed request is still out until the player
        // answers the window.
        AlertNetErrorMessage();
        return;
    }
    DebugPrint::Log(line);
    isSending = false;
    BaseManager::ShowLoading(false);
}

Routine NetManager::PostWWWData(int cmd, FormFields fields) {
    co_await Wait::Frame();
    if (!RunsInBackground(cmd)) BaseManager::ShowLoading(true);
    AddLogin(fields);
    curParam = fields;

    engine::HttpOptions post = engine::FormPost(UrlOf(cmd), engine::HttpFields(fields.begin(), fields.end()));
    post.stallSeconds = stallSeconds;
    post.timeoutSeconds = timeoutSeconds;
    engine::HttpRequest request(std::move(post));
    // Looked at from the next frame on, so that how fast the server is never decides the frame that sees the reply.
    do co_await Wait::Frame();
    while (!request.IsDone());

    lastSendDataTime = engine::WallClock::UnixSeconds();
    if (request.failure() == engine::HttpFailure::None) {
        if (OnReplyText(cmd, request.reply())) toldFailures_.erase(cmd);
    } else {
        OnTransportError(cmd, fields, request);
    }
}

void NetManager::OnTransportError(int cmd, const FormFields& fields, const engine::HttpRequest& request) {
    // The server may never have seen the state texts that this request carried, so the next
    // request has to bring them again.
    if (fields.Contains("pi")) lastSent_.reset();
    const std::string line =
        fmt::format("Command {} got no reply: {} ({})", cmd, CauseOf(request, *this), engine::Quoted(request.error()));
    // The game is played with no server at all, so a failure that the player is not told of is no warning.
    if (FailsSilently(cmd)) {
        DebugPrint::Log(line);
        // Takes the ordinary reply path, so the request ends and the gate opens as after a real
        // answer.
        OnReplyText(cmd, "{}");
    } else if (cmd == GET_FIGHT_FRIEND) {
        DebugPrint::Log(line);
        isSending = false;
        OnConnectEvent(0, static_cast<int>(NETWOKR_CONNECT_STATE::CONNECT_HTTP_FAILED), cmd);
    } else {
        AnswerFailure(cmd, request.failure(), line);
    }
}

bool NetManager::OnReplyText(int cmd, const std::string& text) {
    try {
        ParseNetData(cmd, text);
    } catch (const std::exception& failure) {
        // The mask comes from the reply and is applied to the exception's text as well, which may
        // quote parts of it.
        const Secrets secrets(text);
        AnswerFailure(cmd, engine::HttpFailure::None,
                      fmt::format("cmd:{};{}", engine::Quoted(secrets.MaskedText()),
                                  engine::Quoted(secrets.Mask(failure.what()))));
        return false;
    }
    // Cleared after `ParseNetData`, which queues the reply, so that code running meanwhile does
    // not see the gate idle with the request unfinished.
    isSending = false;
    BaseManager::ShowLoading(false);
    return true;
}

void NetManager::GetData(const std::string& action) {
    // Runs beside the command queue: it neither looks at nor sets `isSending`, and its reply goes
    // to the log alone.
    MainManager::Instance().StartRoutine(GetWWWData(HTTP_CMD_URL + action));
}

// Takes the address by value, since the routine outlives the call that started it.
Routine NetManager::GetWWWData(std::string url) {
    auto request = engine::HttpRequest::Get(std::move(url));
    do co_await Wait::Frame();
    while (!request.IsDone());
    DebugPrint::Log(engine::Quoted(Secrets(request.reply()).MaskedText()));
}

}  // namespace nightreap
