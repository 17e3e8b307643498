#pragma once

#include "engine/core/single.hpp"
#include "game/base/audio/sound_type.hpp"
#include "game/base/records/fwd.hpp"
#include "game/data/table.hpp"

namespace engine {
class AudioClip;
}

namespace QelGame::Dreadmoor::Audio {

using namespace engine::vocabulary;
using nightreap::AudioVO;

/// The sound table.
class SoundsManager : public engine::Single<SoundsManager> {
public:
    void InitData();
    Shared<AudioVO> GetAudioVoById(int id) const { return _dict.Get(id); }
    /// Throws for an id that the table lacks.
    std::string GetAudioNameById(int id) const;

private:
    nightreap::TableById<AudioVO> _dict;
};

/// Plays the rows of the sound table. Its switches are not stored.
class AudioManager : public engine::Single<AudioManager> {
public:
    /// With no row or no node, nothing plays.
    void PlaySound(const Shared<AudioVO>& vo, Ref<Node> obj) const;
    void StopSound(Ref<Node> obj) const;
    Shared<engine::AudioClip> GetClip(const std::string& name) const;
    void SetAudioListener(Node& obj) const;

    void PlayBg() const;
    void StopBg() const;
    void PlayEffect() const;
    void StopEffect() const;
    void PlayAll() const;
    void StopAll() const;
};

/// Short for playing the row of that id on a node.
void PlaySound(int id, Ref<Node> obj);

}  // namespace QelGame::Dreadmoor::Audio

namespace nightreap {
using namespace QelGame::Dreadmoor::Audio;
}
