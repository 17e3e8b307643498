/*
 * Sets up the phone's platform variant, with the name, reader and image for saved games, and opens
 * its legal pages through the device.
 */
#include "platform/account/platform.hpp"

#include "engine/render/texture.hpp"
#include "engine/services/device.hpp"
#include "platform/account/platform_handlers.hpp"

namespace Loomkit {

void AbroadPlatform::Init(const std::string& metaDataName, SavedGameReader readDataCB) {
    _metaDataName = metaDataName;
    _readDataCB = std::move(readDataCB);
    _baseTime = {};
    _savedImage = engine::Texture::Load("game_play_save");
    // Comes last, so that the handlers run when the fields above are set.
    Platform::Handler::RunInitialized();
}

void AbroadPlatform::UserAgreement() { engine::Device::Instance().OpenUrl("https://example.com/nightreap/terms"); }
void AbroadPlatform::PrivacyPolicy() { engine::Device::Instance().OpenUrl("https://example.com/nightreap/privacy"); }

}  // namespace Loomkit
