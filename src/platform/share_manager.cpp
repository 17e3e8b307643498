/*
 * Shares a link to the game's store page through the social SDK, on phones alone.
 * ShareManager::Init puts an AbroadShare on a lasting node, whose creation brings up the SDK;
 * Share then keeps the caller's handler until CallBackHandler gets the result.
 */
#include "platform/share_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/services/device.hpp"
#include "engine/services/sdks.hpp"
#include "engine/text/text.hpp"
#include "framework/log/debug_print.hpp"
#include "platform/service_node.hpp"

namespace Loomkit {
namespace {

constexpr const char* kStorePage = "https://store.example.com/details?id=";

engine::SocialSdk& Sdk() { return *engine::Sdks::Instance().social; }

}  // namespace

// The message is left unused; the link alone goes out.
void AbroadShare::Share(const std::string&, Handler<> shareCallBack) {
    _shareCallBack = std::move(shareCallBack);
    Sdk().ShareLink(kStorePage + engine::Device::Instance().applicationId, {this, &AbroadShare::CallBackHandler});
}

void AbroadShare::WhenCreated() {
    if (Sdk().IsInitialized()) return Sdk().ActivateApp();
    Sdk().Initialize({this, &AbroadShare::InitCallback}, {this, &AbroadShare::OnHideGame});
}

void AbroadShare::InitCallback() const {
    if (Sdk().IsInitialized()) return Sdk().ActivateApp();
    DebugPrint::Log("The social SDK failed to initialise");
}

// False arrives when the game is hidden: scale 0 stops engine time, and 1 sets it going again.
void AbroadShare::OnHideGame(bool isGameShown) const { engine::Time::SetScale(isGameShown ? 1 : 0); }

void AbroadShare::CallBackHandler(const engine::ShareResult& result) const {
    if (result.cancelled || !result.error.empty())
        return DebugPrint::Log("ShareLink Error: " + engine::Quoted(result.error));
    if (!result.postId.empty()) return DebugPrint::Log(engine::Quoted(result.postId));
    DebugPrint::Log("ShareLink success!");
    // Reached only with no cancel, no error and no post id: a result with an id is logged above.
    _shareCallBack();
}

void ShareManager::Init() {
    if (engine::Device::Instance().IsPhone()) _share = AddServiceNode<AbroadShare>("ShareObject");
    if (_share) _share->Init();
}

void ShareManager::Share(const std::string& msg, Handler<> callBack) const {
    if (_share) _share->Share(msg, std::move(callBack));
}

}  // namespace Loomkit
