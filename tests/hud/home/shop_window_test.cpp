#include "hud/home/shops/shop_window.hpp"

#include <atomic>
#include <mutex>

#include "engine/core/time.hpp"
#include "engine/io/http.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/shop_manager.hpp"
#include "hud/core/habits/captions.hpp"
#include "net/net_manager.hpp"
#include "support/engine_test.hpp"
#include "support/item_window_test.hpp"
#include "support/loopback_server.hpp"
#include "support/ui_stage.hpp"

namespace nightreap {
namespace {

/// The shop against a game server that can keep its answer to a purchase until the test lets it go.
class SlowShop : public support::ItemWindowTest {
protected:
    struct Answer {
        int status = 200;
        std::string body = "{}";
    };

    SlowShop() {
        MainManager::Instance().gameModel = GAME_MODEL::NETWORK;
        NetManager::Instance().HTTP_CMD_URL = server.Url("/game");
        auto& shop = ShopManager::Instance();
        // As the list that a reply brings.
        for (const auto& [id, row] : shop.ShopGoodsVoDic) {
            const auto offer = shop.shopGoodsList.emplace_back(Make<ShopGoodsVo>(*row));
            offer->basic = GoodsListManage::Instance().getBasicGood(offer->goods_id);
        }
        Open<ShopWindow>("ShopWindow");
        Play();
    }

    /// The next purchase waits for `Answer`; the others are answered at once.
    void HoldNext() { holding_ = true; }
    /// Lets the purchase that waits go with that answer, and runs until the game has heard it.
    void Answer(const struct Answer& answer) {
        {
            const std::scoped_lock lock(mutex_);
            answer_ = answer;
        }
        Settle();
    }

    std::atomic<int> purchases{0};

private:
    void Take(const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("cmd") != std::to_string(NetWorkCMD::BUY_SHOP_GOODS)) {
            return response.set_content("{}", "application/json");
        }
        ++purchases;
        struct Answer answer;
        for (bool waits = holding_.exchange(false); waits; std::this_thread::yield()) {
            const std::scoped_lock lock(mutex_);
            if (answer_) answer = *std::exchange(answer_, std::nullopt), waits = false;
        }
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }

    std::atomic<bool> holding_{false};
    std::mutex mutex_;
    std::optional<struct Answer> answer_;
    support::LoopbackServer server{[this](const auto& request, auto& response) { Take(request, response); }};
};

TEST_F(SlowShop, ASecondTapWhileThePurchaseIsOutCostsNothingAndItsEndFreesTheButton) {
    const std::string refusal = fmt::format(R"({{"error": "{}"}})", TextOf("BACKPACK_IS_FULL"));
    const struct Answer ends[] = {{}, {.body = refusal}, {.status = 500}};
    constexpr int kSecondFinger = 2;
    const Vec2 buy = PlaceOf("2/btnBuy");
    int sent = 0;
    // Each first tap also shows that the end of the purchase before it freed the button.
    for (const struct Answer& end : ends) {
        HoldNext();
        Tap("2/btnBuy");
        // Down before the loading window covers the button, and up while the server still thinks.
        support::UiStage::Press(buy, kSecondFinger);
        Play(2);
        support::UiStage::Release(kSecondFinger);
        Play();
        Answer(end);
        if (end.status != 200) Tap("btnCancel");
        Settle();
        EXPECT_EQ(purchases, ++sent) << end.status << " " << end.body;
    }
    Tap("2/btnBuy");
    Settle();
    EXPECT_EQ(purchases, ++sent);
}

}  // namespace
}  // namespace nightreap
