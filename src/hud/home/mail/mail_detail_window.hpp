#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// One mail's text and its attachment. A mail without one counts as taken once it is read.
class MailDetailWindow final : public BaseWindow {
public:
    void OnStart() override;

    void OnShowMailDetail(Shared<MailVO> vo);
    void OnGetGoods();

    void Describe(engine::Fields& field) override;

private:
    void ShowAttachment(const std::string& award);
    void ShowItem(int goodsId, int star);
    void OnMailTaken();

    Ref<ui::Label> labContent;
    Ref<Node> goods_content;
    Ref<ui::Sprite> awardIcon;
    Ref<Node> goodsbg;
    Ref<ui::Picture> goodsIcon;
    Ref<ui::Label> labawardNum;
    Ref<Node> btnGetGoods;

    Shared<MailVO> mailVO;
};

}  // namespace nightreap
