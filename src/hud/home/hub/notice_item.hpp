#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// The red dot on a button or tab behind which something waits: `NoticeItem: {noticeGo: notice}`.
class NoticeItem final : public engine::Component {
public:
    bool isNotice() const { return _isNotice; }
    void SetIsNotice(bool isNotice);

    void Describe(engine::Fields& field) override;

private:
    void WhenCreated() override;

    Ref<Node> noticeGo;
    bool _isNotice = false;
};

}  // namespace nightreap
