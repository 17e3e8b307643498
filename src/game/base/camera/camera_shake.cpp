/*
 * Swings the camera to and fro from an update callback. Play records the resting position, marks
 * the follow as shaking and joins the FrameRefreshManager; Step makes the jolts; Stop restores the
 * position, releases the follow and leaves the manager. CameraShakeManager passes requests on to
 * the camera last given to SetCamera.
 */
#include "game/base/camera/camera_shake.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"
#include "game/base/runtime/frame_refresh_manager.hpp"

namespace nightreap {
namespace {

Vec3 AxisOf(int mod) { return mod == XYZ::Y ? engine::kUp : mod == XYZ::X ? engine::kRight : engine::kForward; }

}  // namespace

REGISTER_COMPONENT(CameraShake);

void CameraShake::Play(int count, int mod, float sk, float cd) {
    if (!_follow) return;
    _cd = cd;
    _shake = sk;
    _shakeCount = count;
    _dir = mod;
    _currentPosition = _runPos = Host().Position();
    _startTime = engine::Time::Now();
    _follow->isShake = true;
    if (!std::exchange(_isplaying, true)) FrameRefreshManager::Instance().AddUpdate({this, &CameraShake::Step});
}

void CameraShake::Step() {
    const float now = engine::Time::Now();
    if (!_isplaying || now < _startTime + _cd) return;
    if (_shakeCount == 1) return Stop();
    // A count of 4 with a _shake of 0.3 gives the offsets -0.3, 0 and -0.3, then the next step
    // stops. Testing != 0 also covers negative odd counts, whose remainder is -1.
    _runPos += AxisOf(_dir) * (_shakeCount % 2 != 0 ? _shake : -_shake);
    Host().SetPosition(_runPos);
    --_shakeCount;
    _startTime = now;
}

void CameraShake::Stop() {
    if (!_isplaying) return;
    if (_follow) _follow->isShake = false;
    Host().SetPosition(_currentPosition);
    LeavePump();
}

void CameraShake::LeavePump() {
    if (std::exchange(_isplaying, false)) FrameRefreshManager::Instance().RemoveUpdate({this, &CameraShake::Step});
}

void CameraShakeManager::SetCamera(Node& trans) {
    shake = trans.Get<CameraShake>();
    const Ref<CameraFollow> follow = trans.Get<CameraFollow>();
    if (shake) shake->SetFollow(follow);
    if (follow) follow->isShake = false;
}

void CameraShakeManager::Play(int count, int mod, float sk, float cd, int skillId) {
    if (!shake || shake->IsLeaving()) return;
    if (skillId == 0 && shake->isplaying()) return;
    // Stop comes first, so that Play records the resting position and not a displaced one.
    shake->Stop();
    shake->Play(count, mod, sk, cd);
}

}  // namespace nightreap
