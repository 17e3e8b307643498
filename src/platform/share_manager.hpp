#pragma once

#include "engine/scene/component.hpp"
#include "framework/singleton.hpp"

namespace engine {
struct ShareResult;
}

namespace Loomkit {

class IShare {
public:
    virtual ~IShare() = default;
    virtual void Init() = 0;
    virtual void Share(const std::string& msg, Handler<> callBack) = 0;
};

class BasicShare : public engine::Component, public IShare {
public:
    void Init() override {}
    void Share(const std::string&, Handler<>) override {}
};

class PureShare final : public BasicShare {};

/// Shares a link to the game's store page through the social SDK, and calls back only on a plain success.
class AbroadShare final : public BasicShare {
public:
    void Share(const std::string& msg, Handler<> shareCallBack) override;

private:
    void WhenCreated() override;
    void InitCallback() const;
    void OnHideGame(bool isGameShown) const;
    void CallBackHandler(const engine::ShareResult& result) const;

    Handler<> _shareCallBack;
};

/// The game's door to sharing. Off phones it does nothing and never calls back.
class ShareManager final : public Singleton<ShareManager> {
public:
    void Init();
    void Share(const std::string& msg, Handler<> callBack) const;

private:
    Ref<BasicShare> _share;
};

}  // namespace Loomkit
