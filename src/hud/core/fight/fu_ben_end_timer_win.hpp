#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

class BaseCommand;
struct SCMD15305;

/// Submits a won fight, and opens the result window with the reply.
class FuBenEndTimerWin final : public engine::Object, public engine::Single<FuBenEndTimerWin> {
public:
    void Submit();
    void OnSendFligthResultBack(Shared<SCMD15305> reply);
    void ShowFightOverPanel();

private:
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& data);

    Shared<SCMD15305> resultData;
};

}  // namespace nightreap
