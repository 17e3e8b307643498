/*
 * Plain data holders for a scene and its figures, exits, followers and icons, with no methods and
 * no checks on their values.
 */
#pragma once

#include "engine/vocabulary.hpp"

namespace engine {
// Declared only, since IconVo holds just a shared pointer; code that uses the texture itself needs
// the full definition.
class Texture;
}

namespace nightreap {

/// Which scene is running.
struct SceneInfoVo {
    int id = 0;  ///< The map's id; 100 is home.
    int cityId = 0;
    int type = 0;
    std::string resId;
};

/// A figure that stands in a scene and does not fight.
struct NPCVo {
    int id = 0;
    int typeId = 0;
    int resId = 0;
    int level = 0;
    int realm = 0;
    float speed = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t icon = 0;
    std::string name;
    std::vector<std::string> otherInfos;
    int hp = 0;
    int maxHp = 0;
    int mp = 0;
    int maxMp = 0;
    std::string shopName;
};

struct ExitVo {
    int index = 0;
    int id = 0;
    int x = 0;
    int y = 0;
    std::string name;
};

struct FollowerSceneVo {
    std::string typeStr;
    int state = 0;
    int playerId = 0;
    int id = 0;
    std::string name;
    int colorType = 0;
    int urlId = 0;
    // The three distances start in falling order, 350, 200, 100; nothing here enforces it.
    int longDis = 350;
    int shortDis = 200;
    int beforeDis = 100;
    int petGrow = 0;
    int petQuality = 0;
};

struct JewelVo {
    int id = 0;
    int x = 0;
    int y = 0;
    int type = 0;
};

struct IconVo {
    int id = 0;
    int type = 0;
    // Copies of this record point to the same texture.
    Shared<engine::Texture> bitmapData;
};

struct GoodVO {
    int id = 0;
    int count = 0;
};

}  // namespace nightreap
