#include "app/update/start_up_failures.hpp"

#include "app/update/start_up_widgets.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/assets/asset_bundle_manager.hpp"
#include "framework/config/language_manager.hpp"
#include "framework/config/shell_tables.hpp"
#include "framework/utils/util.hpp"

namespace Tolvane {

void StartUpFailures::Stop(int textId, std::string_view name, std::string_view reason) {
    isStopped_ = true;
    // The data folder cannot be trusted yet, so the text comes from the packaged bundles.
    AssetBundleManager::Init(engine::StreamingAssetsPath() + "/", Util::EncyptBundle);
    Say(textId, name, reason, &engine::Loop::RequestQuit);
}

void StartUpFailures::Hold(int textId, std::string name, std::string reason) {
    if (!held_) held_ = Held{textId, std::move(name), std::move(reason)};
}

bool StartUpFailures::StopIfHeld() {
    if (held_) Stop(held_->textId, held_->name, held_->reason);
    return held_.has_value();
}

void StartUpFailures::Stop(const Error& error) {
    const std::string& dataFolder = Util::Instance().DataPath;
    const bool isDataFolder = std::string_view(error.what()).find(dataFolder) != std::string_view::npos;
    if (isDataFolder) return Stop(CannotWrite, engine::PersistentDataPath(), error.what());
    Stop(Damaged, engine::StreamingAssetsPath() + "/files.txt", error.what());
}

void StartUpFailures::WatchBundles() {
    while (toldBundles_ < AssetBundleManager::Failures().size()) {
        // A copy, since reading the text may add failures.
        const BundleFailure failure = AssetBundleManager::Failures()[toldBundles_++];
        Say(failure.isReadInPlace ? ReadInPlace : Damaged, failure.file, failure.reason,
            failure.isReadInPlace ? Handler<>() : Handler<>(&engine::Loop::RequestQuit));
    }
}

void StartUpFailures::Say(int textId, std::string_view name, std::string_view reason, Handler<> onSure) {
    if (std::exchange(isSaid_, true)) return;
    // Without the text table there is still the error itself.
    const bool hasText = bool(TextConfig::Instance().GetDataById(textId));
    const std::string text = hasText ? LanguageManager::Instance().GetValueByKey(textId) : std::string(reason);
    ConnectTips::Instance().Tip(engine::Replace(text, "%name%", name), std::move(onSure));
}

}  // namespace Tolvane
