#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/single.hpp"
#include "engine/io/http.hpp"
#include "net/base_command.hpp"

namespace nightreap {

/// Raised with the command number and its parsed reply.
using ReceiveNetWorkData = Event<int, const Shared<BaseCommand>&>;
/// Raised with a zero, a `NETWOKR_CONNECT_STATE` and the command number.
using ConnectDelegateEvent = Event<int, int, int>;

enum class NETWOKR_CONNECT_STATE { CONNECT_SUCCESS, CONNECT_FAILED, CONNECT_HTTP_FAILED, DISCONNECT, CONNECT_CLOSE };

/// A connection state with its message.
struct NetConnectData {
    NETWOKR_CONNECT_STATE state = NETWOKR_CONNECT_STATE::CONNECT_SUCCESS;
    std::string msg;
};

/// Which request it is, of all those sent since the start: each takes the next number.
using RequestId = uint64_t;

/// One queued request or reply.
struct NetCMDData {
    int cmd = 0;
    Shared<BaseCommand> data;
    bool isLocal = false;
    /// Sent by the game on its own, as on a timer, and not by the player.
    bool isPoll = false;
    /// Of the request, also on the reply to it.
    RequestId id = 0;
};

/// Keeps paying taps held while it lives (`NetManager::HoldPaying`).
struct PayingHold {};

/// The one gate between the game and its two servers. Each fixed step it delivers one reply, starts one local command
/// and starts one request to the game server, each from a queue of its own.
class NetManager : public engine::Object, public engine::Single<NetManager> {
public:
    void Initialize();
    void UnInitialize() {}
    /// Forgets the waiting replies and network commands. Local commands go on.
    void Reset();
    void OnLateUpdate();
    /// Whether nothing is queued, running or in flight.
    bool IsIdle() const;
    /// The number that the next request will take.
    RequestId NextRequest() const { return nextRequest_; }
    /// Whether a request numbered from `from` up to `to`, not included, is still out: queued, running, waiting for the
    /// player's answer to its failure, or answered by a reply that has not yet been handed out. A refusal or a failure
    /// ends it as a reply does.
    bool IsOut(RequestId from, RequestId to) const;

    /// Whether a request that spends or gives is out, or one that a paying tap sent was answered less than
    /// `settleSeconds` ago: a paying button takes no tap until the player can see what the last one did. A refusal or
    /// a failure holds nothing after it.
    bool IsPaying() const;
    /// Has the paying requests sent since `from` hold paying taps for the settle after their replies, as those of a
    /// tap do. What the game sends on its own, as a scene entry when a reply comes, holds them only while out.
    void SettleAfter(RequestId from);
    /// Whether `SendData` would queue that request now: one that pays is not sent again, with the same fields, while
    /// it is out. For a sender that does its own part before it sends.
    bool Takes(int cmd, const Shared<BaseCommand>& data = {}) const;
    /// Holds paying taps for as long as the returned token lives, as from a paying tap to the request that it leads to
    /// once an advert or an animation that it started is over.
    Shared<PayingHold> HoldPaying();
    /// How long a paying button stays held after the reply to it is handed out, in seconds of the unscaled clock.
    float settleSeconds = 0.35f;

    /// Queues a command for the server that answers it, unless it pays and the same request is out already, since one
    /// tap is one request. Whether it was queued.
    bool SendData(uint16_t cmd, Shared<BaseCommand> data = {});
    /// Holds what is sent from now on, as the requests that a local command makes while it runs, such as a skill that
    /// its level-up unlocks: `LetHeldGo` queues them, and `DropHeld` drops them, since nothing of a command that fails
    /// is kept.
    void HoldSends();
    void LetHeldGo();
    void DropHeld() { held_.reset(); }
    /// Queues a command that the game sends on its own. While the player is asked about a failed request it is
    /// dropped, and while the same poll waits it takes that one's place, so that polls never pile up.
    void SendPoll(uint16_t cmd, Shared<BaseCommand> data = {});
    /// Queues a command for the game server, whatever its route.
    void PushSendNetData(int cmd, Shared<BaseCommand> data);
    void PushReviceData(int cmd, Shared<BaseCommand> data, RequestId answers = 0);

    /// Reads a reply text of either server, updates the state managers and queues the reply for delivery. A reply
    /// with an error text only shows it. Throws when the text cannot be read.
    void ParseNetData(int cmd, const std::string& text, bool isLocal = false);
    /// Reads a reply text into a reply of its own and hands nothing over, throwing where `ParseNetData` would.
    static void CheckReply(int cmd, const std::string& text);

    void PostData(int cmd, FormFields fields = {});
    /// The two answers to the network-error window: post the failed request again, or drop it.
    void RePostData();
    void setBeginSending();
    void AlertNetErrorMessage();
    /// How the request that the network-error window tells of failed; `None` for a reply that could not be read.
    engine::HttpFailure failureTold = engine::HttpFailure::None;
    /// Fetches a page of the game server into the log.
    void GetData(const std::string& action);

    void RunHeartBeat(bool /*isRun*/) {}
    void DoHeartBeat();

    /// The game server's address; empty when the game is played alone.
    std::string HTTP_CMD_URL;
    /// A request on which no byte moves for this long has failed.
    float stallSeconds = 30;
    /// A request that has not ended after this long has failed, however steadily its bytes come.
    float timeoutSeconds = engine::kHttpDeadlineSeconds;

    uint16_t serverID = 0;
    int accid = 0;
    std::string serverIp;
    int serverPort = 0;
    /// Tells the game server once that the role is new.
    bool isNewUser = false;

    ConnectDelegateEvent OnConnectEvent;
    ReceiveNetWorkData OnReceiveServerData;
    /// Raised while a reply is read, with the keys of the finished guide steps that it lists.
    Event<const std::vector<std::string>&> OnNewStepsFinished;

    int HEART_BEAT_TIMER = 0;
    /// Seconds, from the login reply.
    int HEART_BEAT_INTVAL = 0;
    int LOGOUT_TIME_INTVAL = 0;
    int NOTICE_TIME_INTVAL = 0;
    /// When the last exchange with the game server ended, in Unix seconds.
    int64_t lastSendDataTime = 0;

    /// Holds replies back, as during a scene switch.
    bool StopReciveData = false;
    /// A local command is running.
    bool stopSendData = false;
    /// A request is in flight, or has failed and waits for the player's answer.
    bool isSending = false;

    std::string player_id = "0";
    std::string ssid = "0";
    /// The request last started.
    int curCMD = 0;
    FormFields curParam;

private:
    /// The local state as the game server is told it.
    struct Snapshots {
        std::string playerInfo;
        std::string equipInfo;
        std::string playerAtt;

        bool operator==(const Snapshots&) const = default;
    };

    /// A paying request, until it ends.
    struct Paying {
        int cmd;
        FormFields fields;
        RequestId id;
        bool isTapped = false;
    };

    /// Takes the next number, and holds it when the command pays.
    RequestId TakeRequestId(int cmd, const Shared<BaseCommand>& data);
    bool IsOut(RequestId id) const { return IsOut(id, id + 1); }
    void ReceiveDataThread();
    void SendLocalDataThread();
    void SendDataThread();
    Routine PostDataToLocal(int cmd, Shared<BaseCommand> data);

    void AddLocalState(FormFields& fields);
    void AddLogin(FormFields& fields);
    std::string UrlOf(int cmd) const;
    Routine PostWWWData(int cmd, FormFields fields);
    static Routine GetWWWData(std::string url);
    void OnTransportError(int cmd, const FormFields& fields, const engine::HttpRequest& request);
    /// Whether the text could be read.
    bool OnReplyText(int cmd, const std::string& text);
    /// Whether the player hears of this failure: a poll or a background command that keeps failing the same way is
    /// told once until it succeeds. `HttpFailure::None` stands for a reply that came but could not be read.
    bool IsToBeTold(int cmd, engine::HttpFailure failure);
    /// Opens the network-error window for the failed request, or lets the queue go on when it is not to be told.
    void AnswerFailure(int cmd, engine::HttpFailure failure, std::string_view line);

    void ReadReply(int cmd, const Shared<BaseCommand>& reply, const std::string& text, bool isLocal);
    void ReactToError(int cmd, const std::string& error);
    /// Where a command lands that an error text refused, or whose failure the player gave up on. A fight whose result
    /// is lost opens no result window, which is its only way out, so the scene is told; a refused scene entry is told
    /// to whoever waits for it.
    static void OnRefused(int cmd);
    void HandOverSections(const BaseCommand& reply);
    void ReadLoginKeys(const BaseCommand& reply, const engine::Json& json);

    std::deque<NetCMDData> netRecivCmdQueue_;
    std::deque<NetCMDData> netSendCmdQueue_;
    std::deque<NetCMDData> localSendCmdQueue_;
    struct Held {
        uint16_t cmd;
        Shared<BaseCommand> data;
        /// Given to `PushSendNetData`, whatever its route.
        bool toGameServer;
    };
    /// What was sent while sends are held.
    std::optional<std::vector<Held>> held_;
    RequestId nextRequest_ = 1;
    std::vector<Paying> paying_;
    /// The tokens of `HoldPaying` that may still live.
    std::vector<std::weak_ptr<PayingHold>> holds_;
    /// When the last reply to a tapped paying request was handed out, on the unscaled clock.
    std::optional<float> paidAt_;
    /// The local command running, while `stopSendData`.
    RequestId localRequest_ = 0;
    /// The request to the game server last started, while `isSending`.
    RequestId netRequest_ = 0;
    std::optional<Snapshots> lastSent_;
    /// The network-error window waits for the player's answer.
    bool isAsking_ = false;
    /// The request last started is a poll.
    bool curIsPoll_ = false;
    /// The polls and background commands whose failure the player was told of, with the way they failed, until they
    /// next succeed.
    std::map<int, engine::HttpFailure> toldFailures_;
};

}  // namespace nightreap
