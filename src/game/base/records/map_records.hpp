#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// One spawn row: so many monsters of one type in one wave.
struct AreaMonsterVO {
    /// The spawn centre; zero means around the player.
    Vec3 vets() const;

    int id = 0;
    int level = 0;
    int num = 0;
    std::string vet;
    float minDis = 0;
    float maxDis = 0;
    float inval = 0;       ///< Seconds between two spawns.
    int times = 0;         ///< The wave, from 1; 0 for a prop.
    int leastMonster = 0;  ///< The next wave may start once no more than these live.
    int delay = 0;
    int price = 0;
    int dropId = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "level", level);
        field(3, "num", num);
        field(4, "vet", vet);
        field(5, "minDis", minDis);
        field(6, "maxDis", maxDis);
        field(7, "inval", inval);
        field(8, "times", times);
        field(9, "leastMonster", leastMonster);
        field(10, "delay", delay);
        field(11, "price", price);
        field(12, "dropId", dropId);
    }
};

/// One stretch of a map between two doors.
struct AreaVO {
    /// The spawn rows of one wave, in table order.
    std::vector<Shared<AreaMonsterVO>> GetAreaMonsterByTime(int times) const;

    int id = 0;
    std::string minVet;
    std::string maxVet;
    int exp = 0;
    int totalTimes = 0;  ///< The number of waves.
    std::vector<Shared<AreaMonsterVO>> monsters;
    std::string playerPos;
    std::string doorname;
    std::string lockname;
    std::string cameraoffset;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "minVet", minVet);
        field(3, "maxVet", maxVet);
        field(5, "exp", exp);
        field(6, "totalTimes", totalTimes);
        field(7, "monsters", monsters);
        field(8, "playerPos", playerPos);
        field(9, "doorname", doorname);
        field(10, "lockname", lockname);
        field(11, "cameraoffset", cameraoffset);
    }
};

/// One level of a city, with the player's progress on it.
struct MapVO {
    Shared<AreaVO> GetAreaVO(int areaId) const;
    /// The sum over every spawn row of every area.
    int GetMonsterNum() const;

    int id = 0;
    std::string name;
    int resid = 0;  ///< Names the level to load.
    int type = 0;
    int areatype = 0;
    int bastLevel = 0;
    std::string exp;  ///< One number for each difficulty.
    int dropid = 0;
    int gold = 0;
    int star2 = 0;  ///< The score that earns two stars.
    int star3 = 0;
    int energy1 = 0;
    int energy2 = 0;
    int energy3 = 0;
    std::string msg;
    std::string showMonster;
    int bgSound = 0;
    int bossAppear = 0;
    std::vector<Shared<AreaVO>> areas;
    int dropid1 = 0;
    int dropid2 = 0;
    std::string thumbnail;
    int middle = 0;  ///< Levels added to the monsters on difficulty 2.
    int difficult = 0;
    int openday = 0;

    bool isPass = false;
    int star_1 = 0;
    int star_2 = 0;
    int star_3 = 0;
    bool isOpened = false;
    bool isShow = true;
    int passLevel = 0;
    /// By difficulty: 0 closed, 1 open, 2 passed.
    int status_1 = 0;
    int status_2 = 0;
    int status_3 = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "name", name);
        field(3, "resid", resid);
        field(4, "type", type);
        field(5, "areatype", areatype);
        field(6, "bastLevel", bastLevel);
        field(7, "exp", exp);
        field(8, "dropid", dropid);
        field(9, "gold", gold);
        field(10, "star2", star2);
        field(11, "star3", star3);
        field(12, "energy1", energy1);
        field(13, "energy2", energy2);
        field(14, "energy3", energy3);
        field(15, "msg", msg);
        field(16, "showMonster", showMonster);
        field(17, "bgSound", bgSound);
        field(18, "bossAppear", bossAppear);
        field(19, "areas", areas);
        field(20, "dropid1", dropid1);
        field(21, "dropid2", dropid2);
        field(22, "thumbnail", thumbnail);
        field(23, "middle", middle);
        field(24, "difficult", difficult);
        field(25, "openday", openday);
    }
};

/// One chapter of the world map, with the player's progress in it.
struct CityVO {
    Shared<MapVO> GetMapVo(int mapId) const;

    int id = 0;
    int openLevel = 0;
    std::vector<Shared<MapVO>> maps;
    std::string name;

    bool isOpened = false;
    int passLevel = 1;
    bool IsSpecCity = false;
    int passStar = 0;
    int totalStar = 0;
    int curStar = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "openLevel", openLevel);
        field(3, "maps", maps);
        field(4, "name", name);
    }
};

/// The reward for gaining a number of stars in a city.
struct FuBenAwardVO {
    int cityid = 0;
    int star = 0;
    int exp = 0;
    int gold = 0;
    int cash = 0;
    int energy = 0;
    int love = 0;
    std::string goods;

    int status = 0;  ///< 2 once taken.

    void Describe(auto& field) {
        field(1, "cityid", cityid);
        field(2, "star", star);
        field(3, "exp", exp);
        field(4, "gold", gold);
        field(5, "cash", cash);
        field(6, "energy", energy);
        field(7, "love", love);
        field(8, "goods", goods);
    }
};

/// The player's progress on one map, as a reply reports it.
struct OpenMapVO {
    int city_id = 0;
    int map_id = 0;
    int score = 0;
    int star_1 = 0;
    int star_2 = 0;
    int star_3 = 0;
    bool isShow = false;
    int status_1 = 0;
    int status_2 = 0;
    int status_3 = 0;
    int level = 0;
};

}  // namespace nightreap
