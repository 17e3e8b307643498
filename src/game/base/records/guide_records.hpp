#pragma once

#include <string>

namespace nightreap {

/// The player level at which a feature opens.
struct FuncitonLockVO {
    int id = 0;
    int level = 0;
    int order = 0;
    int showeffect = 0;

    bool isOpen = false;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "level", level);
        field(3, "order", order);
        field(4, "showeffect", showeffect);
    }
};

/// One step of the new-player guide.
struct NewStepVO {
    std::string key;
    int fontSize = 20;
    std::string message;
    int handside = 0;  ///< Points at 0: a room object, 1: a window element, otherwise nothing.
    std::string keyObject;
    std::string goPosition;
    int arrowRotation = 0;
    std::string arrowPosition;
    std::string clickszie;
    int avatarpos = 0;
    std::string messagepos;
    int clickfunction = 0;
    int updatestep = 0;  ///< What a click reports to the server; 0 for nothing.
    int mask = 0;

    int status = 0;  ///< 1 once done.

    void Describe(auto& field) {
        field(1, "key", key);
        field(2, "fontSize", fontSize);
        field(3, "message", message);
        field(4, "handside", handside);
        field(5, "keyObject", keyObject);
        field(6, "goPosition", goPosition);
        field(7, "arrowRotation", arrowRotation);
        field(8, "arrowPosition", arrowPosition);
        field(9, "clickszie", clickszie);
        field(10, "avatarpos", avatarpos);
        field(11, "messagepos", messagepos);
        field(12, "clickfunction", clickfunction);
        field(13, "updatestep", updatestep);
        field(14, "mask", mask);
    }
};

}  // namespace nightreap
