/*
 * Feeds three queues, one for replies, one for local commands and one for the game server, and
 * takes at most one entry from each per fixed step. `SendData` picks the queue by the game model
 * and the command's route, and `TakeRequestId` numbers the request so that `IsOut` can follow it
 * from the queue through the work to the delivery of its reply. `stopSendData` and `isSending`
 * keep each sending queue to one running request. `paying_` records the requests that pay, against
 * which `Takes` refuses a repeat and `IsPaying` blocks further taps. Sends held by `HoldSends` get
 * no number until `LetHeldGo`.
 */
#include "net/net_manager.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/io/file_error.hpp"
#include "engine/text/text.hpp"
#include "game/base/base_manager.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/main_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "net/command_table.hpp"
#include "net/local_server.hpp"
#include "net/reply/reply_object.hpp"

namespace nightreap {

namespace {

// The queue must not be empty. The entry leaves it before it is handled, so a handler may queue
// more or clear it.
NetCMDData TakeFirst(std::deque<NetCMDData>& queue) {
    NetCMDData first = std::move(queue.front());
    queue.pop_front();
    return first;
}

FormFields FieldsOf(const Shared<BaseCommand>& data) { return data ? data->paramData() : FormFields(); }

bool GoesToTheGameServer(int cmd) {
    return MainManager::Instance().gameModel == GAME_MODEL::NETWORK || CommandInfoOf(cmd).route == Route::NetworkOnly;
}

/// As the network game opens its window for a reply that it cannot read, so that no tap goes unanswered.
void TellUnreadable(const std::exception& failure) {
    BaseManager::AlertMessageBox(engine::Replace(TextOf("LOCAL_REPLY_UNREADABLE"), "%reason%", failure.what()));
}

}  // namespace

void NetManager::Initialize() {
    MainManager::Instance().OnFixedUpdateDelegateEvent.Add(this, &NetManager::OnLateUpdate);
}

void NetManager::Reset() {
    netRecivCmdQueue_.clear();
    // Entries of `paying_` stay, but those whose requests went with these queues no longer pass
    // `IsOut`, so they block nothing and go when the next number is taken.
    netSendCmdQueue_.clear();
    isSending = false;
    isAsking_ = false;
    toldFailures_.clear();
    paidAt_.reset();
    held_.reset();
}

bool NetManager::SendData(uint16_t cmd, Shared<BaseCommand> data) {
    // The repeat check waits until `LetHeldGo`, so true here means kept, not yet queued.
    if (held_) {
        held_->push_back({cmd, std::move(data), false});
        return true;
    }
    if (!Takes(cmd, data)) {
        DebugPrint::Log(fmt::format("Command {} is out already, so it is not sent again", cmd));
        return false;
    }
    if (GoesToTheGameServer(cmd)) {
        PushSendNetData(cmd, std::move(data));
    } else {
        // Taken before `data` is moved from, as the fields of a paying request are copied out of
        // it.
        const RequestId id = TakeRequestId(cmd, data);
        localSendCmdQueue_.push_back({.cmd = cmd, .data = std::move(data), .isLocal = true, .id = id});
    }
    return true;
}

void NetManager::HoldSends() {
    if (!held_) held_.emplace();
}

void NetManager::LetHeldGo() {
    // Emptied first, since `SendData` and `PushSendNetData` would otherwise hold the same entries
    // again.
    const auto held = std::exchange(held_, std::nullopt);
    if (!held) return;
    for (const auto& [cmd, data, toGameServer] : *held) {
        if (toGameServer) {
            PushSendNetData(cmd, data);
        } else {
            SendData(cmd, data);
        }
    }
}

RequestId NetManager::TakeRequestId(int cmd, const Shared<BaseCommand>& data) {
    // Entries linger after their request ends and are swept here. The caller must queue the
    // request before another number is taken, or its new entry would be swept as well.
    std::erase_if(paying_, [this](const Paying& each) { return !IsOut(each.id); });
    if (CommandInfoOf(cmd).worth == Worth::Pays) paying_.push_back({cmd, FieldsOf(data), nextRequest_});
    return nextRequest_++;
}

bool NetManager::Takes(int cmd, const Shared<BaseCommand>& data) const {
    if (CommandInfoOf(cmd).worth == Worth::Free) return true;
    // Another skill bought as two levels come at once, or another row's award, is another request.
    const FormFields fields = FieldsOf(data);
    // `IsOut` is asked here too, since an ended request keeps its entry until the next sweep.
    return std::ranges::none_of(
        paying_, [&](const Paying& each) { return each.cmd == cmd && each.fields == fields && IsOut(each.id); });
}

void NetManager::SettleAfter(RequestId from) {
    // With `from` 7, requests 7 and 8 are marked, while 5 keeps the mark it has.
    for (Paying& each : paying_) each.isTapped |= each.id >= from;
}

Shared<PayingHold> NetManager::HoldPaying() {
    std::erase_if(holds_, [](const std::weak_ptr<PayingHold>& each) { return each.expired(); });
    Shared<PayingHold> hold = Make<PayingHold>();
    // Kept weakly, so the hold ends when the last token is dropped; the list does not keep one
    // alive.
    holds_.push_back(hold.Pointer());
    return hold;
}

bool NetManager::IsPaying() const {
    // With the default settle, a reply handed out at 10.0 s holds the buttons until 10.35 s.
    if (paidAt_ && engine::Time::Unscaled() - *paidAt_ < settleSeconds) return true;
    if (std::ranges::any_of(holds_, [](const std::weak_ptr<PayingHold>& each) { return !each.expired(); })) return true;
    return std::ranges::any_of(paying_, [this](const Paying& each) { return IsOut(each.id); });
}

void NetManager::SendPoll(uint16_t cmd, Shared<BaseCommand> data) {
    if (!GoesToTheGameServer(cmd)) {
        SendData(cmd, std::move(data));
        return;
    }
    if (isAsking_) return;
    const auto waiting = std::ranges::find_if(netSendCmdQueue_,
                                              [cmd](const NetCMDData& each) { return each.isPoll && each.cmd == cmd; });
    if (waiting != netSendCmdQueue_.end()) {
        // The waiting poll keeps its place and number and gets the newer data.
        waiting->data = std::move(data);
    } else {
        const RequestId id = TakeRequestId(cmd, data);
        netSendCmdQueue_.push_back({.cmd = cmd, .data = std::move(data), .isPoll = true, .id = id});
    }
}

void NetManager::PushSendNetData(int cmd, Shared<BaseCommand> data) {
    if (held_) {
        held_->push_back({static_cast<uint16_t>(cmd), std::move(data), true});
        return;
    }
    const RequestId id = TakeRequestId(cmd, data);
    netSendCmdQueue_.push_back({.cmd = cmd, .data = std::move(data), .id = id});
}

void NetManager::PushReviceData(int cmd, Shared<BaseCommand> data, RequestId answers) {
    netRecivCmdQueue_.push_back({.cmd = cmd, .data = std::move(data), .id = answers});
}

void NetManager::DoHeartBeat() {
    // Other traffic puts the beat off, since the end of a posted request moves `lastSendDataTime`.
    // With an interval of 60, nothing goes at 59 s and a beat goes at 60 s.
    if (engine::WallClock::UnixSeconds() - lastSendDataTime >= HEART_BEAT_INTVAL) SendData(NetWorkCMD::HEART_BEAT);
}

bool NetManager::IsIdle() const {
    return !isSending && !stopSendData && netRecivCmdQueue_.empty() && netSendCmdQueue_.empty() &&
           localSendCmdQueue_.empty();
}

bool NetManager::IsOut(RequestId from, RequestId to) const {
    // The upper end is left out: from 5 to 8 means 5, 6 and 7.
    const auto among = [from, to](RequestId id) { return id >= from && id < to; };
    const auto holds = [&](const std::deque<NetCMDData>& queue) {
        return std::ranges::any_of(queue, among, &NetCMDData::id);
    };
    // `localRequest_` and `netRequest_` keep their last number after the work ends, so each counts
    // only under its flag.
    return (stopSendData && among(localRequest_)) || (isSending && among(netRequest_)) || holds(localSendCmdQueue_) ||
           holds(netSendCmdQueue_) || holds(netRecivCmdQueue_);
}

void NetManager::OnLateUpdate() {
    // Delivery comes first, so what a listener sends in answer can start in this same step.
    ReceiveDataThread();
    SendLocalDataThread();
    SendDataThread();
}

void NetManager::ReceiveDataThread() {
    if (StopReciveData || netRecivCmdQueue_.empty()) return;
    const NetCMDData reply = TakeFirst(netRecivCmdQueue_);
    // The settle starts as the windows show what the request did.
    const auto paid = std::ranges::find(paying_, reply.id, &Paying::id);
    if (paid != paying_.end() && paid->isTapped) paidAt_ = engine::Time::Unscaled();
    OnReceiveServerData(reply.cmd, reply.data);
}

void NetManager::SendLocalDataThread() {
    if (stopSendData || localSendCmdQueue_.empty()) return;
    const NetCMDData command = TakeFirst(localSendCmdQueue_);
    stopSendData = true;
    localRequest_ = command.id;
    MainManager::Instance().StartRoutine(PostDataToLocal(command.cmd, command.data));
}

void NetManager::SendDataThread() {
    if (isSending || netSendCmdQueue_.empty()) return;
    const NetCMDData command = TakeFirst(netSendCmdQueue_);
    curIsPoll_ = command.isPoll;
    netRequest_ = command.id;
    FormFields fields = FieldsOf(command.data);
    if (command.cmd != NetWorkCMD::GET_NOTICE_MESSAGE && command.cmd != NetWorkCMD::CHECK_VERSION)
        AddLocalState(fields);
    PostData(command.cmd, std::move(fields));
}

Routine NetManager::PostDataToLocal(int cmd, Shared<BaseCommand> data) {
    co_await Wait::Frame();
    // A command that fails gets no reply, but it must not hold up the ones behind it.
    bool isRead = false;
    engine::Guarded(nullptr, [&] {
        try {
            BaseManager::ShowLoading(true);
            const std::string text = Socket<LocalServer>::Get().HandleCMD(cmd, data);
            if (!text.empty()) ParseNetData(cmd, text, true);
            // A throw on the way here leaves `isRead` false, and so does the empty text; either
            // sends the command to `OnRefused` below.
            isRead = !text.empty();
        } catch (const engine::DamagedFile& damage) {
            // Nothing the player does can go on until the save is mended, so they must hear of it.
            BaseManager::AlertMessageBox(engine::Replace(TextOf("DAMAGED_SAVE"), "%name%", damage.path));
            throw;
        } catch (const engine::FileError&) {
            // The save's own box tells it by its kind.
            throw;
        } catch (const std::exception& failure) {
            // Whatever failed, the command did not go through. As the network game opens its window for a reply that
            // it cannot read, so that no tap goes unanswered.
            TellUnreadable(failure);
            throw;
        }
    });
    stopSendData = false;
    BaseManager::ShowLoading(false);
    // What waits for the answer must hear that none comes, as when a server refuses.
    if (!isRead) OnRefused(cmd);
}

}  // namespace nightreap
