#pragma once

namespace nightreap {

/// How far the main object has come since start-up.
enum class GameState { GET_GAME_IP, LOGINING, LOGIN_FAILE, LOGINED, ENTER_SENCE };

/// The kinds of scene, as maps and scene descriptions number them.
struct GameSenceType {
    static constexpr int START_SENCE = -1;
    static constexpr int CITY_SENCE = 0;  ///< The home hub.
    static constexpr int MMO_SENCE = 1;   ///< An ordinary battle.
    static constexpr int ARENA_SENCE = 2;
    static constexpr int CHALLENGE_SENCE = 3;
    static constexpr int LIMIT_MMO_SENCE = 4;  ///< A weekday map, entered as an ordinary battle.
    static constexpr int NEW_STEP_SENCE = 5;   ///< The tutorial.
};

struct SexType {
    static constexpr int BOY = 1;
    static constexpr int GIRL = 2;
};

/// Scales between stored numbers and the values they stand for.
struct DataTran {
    static constexpr float MOVE_SPEED = 300;
    static constexpr float BASE_PER = 10000;  ///< Rates are stored in ten-thousandths.
};

struct NET_LIMIT {
    static constexpr float MAX_INPUT_INTERVAL = 0.05f;
};

/// The tags of scene nodes.
struct Tags {
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* OTHER_PLAYER = "OtherPlayer";
    static constexpr const char* MONSTER = "Monster";
    static constexpr const char* NPC = "NPC";
    static constexpr const char* TERRAIN = "Terrain";
    static constexpr const char* OTHER_ELEMENT = "OtherElement";
    static constexpr const char* MAP_BLOCK = "BLOCK";
    static constexpr const char* DEATH = "Death";
    static constexpr const char* BULLET = "Bullet";
    static constexpr const char* PROPS = "Props";
};

/// The names of the layers that scene nodes lie on.
struct Layers {
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* OTHER_PLAYER = "OtherPlayer";
    static constexpr const char* MONSTER = "Monster";
    static constexpr const char* NPC = "NPC";
    static constexpr const char* TERRAIN = "Terrain";
    static constexpr const char* OTHER_ELEMENT = "OtherElement";
    static constexpr const char* MAP_BLOCK = "mapsystem";
    static constexpr const char* ROBOT = "Robot";
    static constexpr const char* GUI = "GUI";
    static constexpr const char* UI = "UI";
    static constexpr const char* DH = "DH";
    static constexpr const char* PROPS = "Props";
};

/// The numbers of the layers that decide which camera draws a node.
struct LayerType {
    static constexpr int LayerDefault = 0;
    static constexpr int LayerTPFX = 1;
    static constexpr int LayerIgnore = 2;
    static constexpr int LayerWater = 4;
    static constexpr int LayerGUI = 8;
    static constexpr int LayerPlayer = 9;
    static constexpr int LayerTerrain = 10;
    static constexpr int LayerMapSystem = 11;
    static constexpr int Layer3Din2D = 12;
    static constexpr int LayerTopGUI = 15;
    static constexpr int LayerUIEffect = 16;
};

enum class CharacterType { PLAYER, OTHER_PLAYER, MONSTER, OTHER_ELEMENT, PROPS };

/// How a window comes onto the screen.
enum class WindowShowType { SHOW, HIDE, LEFT_RIGHT, RIGHT_LEFT, TOP_BOTTOM, BOTTOM_TOP };

/// Which buttons a message box has.
enum class AlertMessageType { TIP, OK, OKAndCancel };

/// The game's page in the phone's store.
struct Appstore {
    static constexpr const char* url = "https://nightreap.example/store";
    static constexpr int version = 1001;
};

}  // namespace nightreap
