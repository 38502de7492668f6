// The back mask closing its view on a tap and telling its parents, its
// delayed hint, and the UI camera stacking itself over a scene's camera.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "UIManagerTestSupport.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIBackMask.h"
#include "framework/ui/UICameraAutoStack.h"

namespace {

using Orlenta::UIBackMask;

// Hears the messages sent up to its node.
class MessageProbe : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnMessage(std::string_view name, const std::any&) override { heard.emplace_back(name); }
};

struct BackMaskTest : uitest::UIManagerFixture {
    // A full-screen mask on top of the open view `view`, built inactive so
    // its fields are in place when it is created.
    UIBackMask* AddMask(const std::string& view, bool close, bool message, bool tips) {
        engine::Node* root = Logic(view)->Instance();
        engine::Node* n = engine::Node::Create("BackMask", root);
        n->SetActive(false);
        engine::RectTransform* rt = engine::EnsureRect(n);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        n->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
        auto* button = n->AddComponent<engine::Button>();
        engine::Node* t = engine::Node::Create("Tips", n);
        engine::EnsureRect(t)->SetSizeDelta({600, 80});
        tips_ = t->AddComponent<engine::Label>();
        tips_->SetText("Tap to close");
        tips_->color.a = 0.8f;
        auto* mask = n->AddComponent<UIBackMask>();
        mask->button = button;
        mask->tipsText = tips_;
        mask->closeUIName = close ? "TaskView" : "";
        mask->needClose = close;
        mask->needSendMessage = message;
        mask->needTips = tips;
        n->SetActive(true);
        return mask;
    }
    engine::Label* tips_ = nullptr;
};

TEST_F(BackMaskTest, ATapClosesTheNamedViewAndTellsTheParents) {
    Start({{"TaskView"}});
    Open("TaskView");
    Settle();
    ASSERT_TRUE(ui->IsOpen("TaskView"));
    auto* probe = Logic("TaskView")->Instance()->AddComponent<MessageProbe>();
    UIBackMask* mask = AddMask("TaskView", true, true, false);
    EXPECT_FALSE(tips_->GetNode()->ActiveSelf());  // no hint asked for
    Frames();
    Tap({60, 60});
    EXPECT_FALSE(ui->IsOpen("TaskView"));
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"OnCloseUIMask"}));
    (void)mask;
}

TEST_F(BackMaskTest, AMaskThatOnlySendsLeavesTheViewOpen) {
    Start({{"TaskView"}});
    Open("TaskView");
    Settle();
    auto* probe = Logic("TaskView")->Instance()->AddComponent<MessageProbe>();
    UIBackMask* mask = AddMask("TaskView", false, true, false);
    mask->OnClick();
    EXPECT_TRUE(ui->IsOpen("TaskView"));
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"OnCloseUIMask"}));
}

TEST_F(BackMaskTest, TheHintFadesInAfterASecondEvenWhilePaused) {
    Start({{"TaskView"}});
    Open("TaskView");
    Settle();
    engine::Time::SetTimeScale(0);
    AddMask("TaskView", true, false, true);
    Seconds(0.9);
    EXPECT_FALSE(tips_->GetNode()->ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(tips_->GetNode()->ActiveSelf());
    EXPECT_LT(tips_->color.a, 0.3f);
    Seconds(1.0);
    EXPECT_NEAR(tips_->color.a, 0.8f, 1e-3);
    // Shown again, the hint starts over.
    tips_->GetNode()->Parent()->SetActive(false);
    tips_->GetNode()->Parent()->SetActive(true);
    EXPECT_FALSE(tips_->GetNode()->ActiveSelf());
}

TEST_F(BackMaskTest, TheUICameraStacksOverTheSceneCamera) {
    Start({{"TaskView"}});
    engine::Node* n = engine::Node::Create("Scene Camera");
    auto* camera = n->AddComponent<engine::Camera>();
    n->AddComponent<Orlenta::UICameraAutoStack>();
    auto* again = engine::Node::Create("Second")->AddComponent<Orlenta::UICameraAutoStack>();
    (void)again;  // no camera of its own: nothing to stack on
    Frames();
    ASSERT_EQ(camera->stack.size(), 1u);
    EXPECT_EQ(camera->stack[0].Get(), ui->UICamera());
}

}  // namespace
