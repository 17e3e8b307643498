#pragma once

#include <optional>

#include "engine/io/http.hpp"
#include "engine/scene/routine.hpp"
#include "game/base/runtime/sdk.hpp"

namespace QelGameBase::SDK {

struct DownLoadVO {
    /// The file to store it in, below the player's folder.
    std::string Name;
    /// The address to fetch.
    std::string Path;
};

/// Downloads a list of files one after the other. Any failure, or a minute on one file, ends the whole list.
class DownLoadManager final : public Singleton<DownLoadManager> {
public:
    /// The share of the current file, how many files have been started, and how many there are.
    using ProgressCallBack = Handler<float, int, int>;

    DownLoadManager();

    /// The time-out listener hears every kind of failure, and stays subscribed for later lists.
    void LoadResource(std::vector<DownLoadVO> loadList, ProgressCallBack progress, CallBack done, CallBack timeOut);
    void StartLoad();
    /// False, with the reason logged, when the file was not stored.
    static bool CreateFile(std::string_view bytes, const std::string& fileName);
    static bool SaveResource(std::string_view bytes, const std::string& fileName) {
        return CreateFile(bytes, fileName);
    }
    void LoadedAll();
    void UpdateRefresh();
    void TimerEvent();
    void Dispose();

private:
    Routine Load4Server();

    std::optional<engine::HttpRequest> _www;
    engine::RoutineId loading_{};
    std::vector<DownLoadVO> _downList;
    DownLoadVO _loadvo;
    int _loadIndex = 0;
    Event<float, int, int> _loadEvent;
    Event<> _loadAllEvent;
    Event<> _timeOutEvent;
    int _timerId;
};

}  // namespace QelGameBase::SDK
