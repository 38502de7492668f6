// The label walk's own checks over the real main screen: each fault they
// look for is made on one of its labels, found, and gone once mended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewLabelTestSupport.h"
#include "game/screens/MainView.h"

namespace {

using Orlenta::UIManager;

class LabelChecksTest : public screentest::ViewLabelFixture {};

TEST_F(LabelChecksTest, AWrappedNumberAnOverflowAndLowContrastAreFoundAndMendedOnesPass) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("MainView"));
    auto* view = UIManager::Instance()->GetView<Chaatara::Game::MainView>("MainView");
    ASSERT_NE(view, nullptr);
    engine::Label* label = view->_txtTodayCustomer.Get();
    ASSERT_NE(label, nullptr);
    auto* rect = label->GetNode()->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const engine::Vec2 size = rect->SizeDelta();
    EXPECT_EQ(ContrastFaultsOf("MainView"), std::vector<std::string>{});

    // Too narrow for the number: wrapped it breaks, unwrapped it runs out.
    label->SetText("1999/2000");
    rect->SetSizeDelta({120, size.y});
    label->wrap = true;
    std::vector<std::string> faults = screentest::LayoutFaults("count", *label);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("wraps"), std::string::npos) << faults.front();
    label->wrap = false;
    faults = screentest::LayoutFaults("count", *label);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("runs out of its box"), std::string::npos) << faults.front();
    rect->SetSizeDelta(size);
    EXPECT_EQ(screentest::LayoutFaults("count", *label), std::vector<std::string>{});

    // Pale ink on the pale row, or dark ink faded, does not stand out.
    const engine::Color ink = label->color;
    for (const engine::Color pale :
         {engine::Color{0.85f, 0.8f, 0.7f, 1}, engine::Color{ink.r, ink.g, ink.b, 0.4f}}) {
        label->color = pale;
        label->SetText("1999");
        faults = ContrastFaultsOf("MainView");
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults.front().find("\"1999\": contrast"), std::string::npos) << faults.front();
    }
    label->color = ink;
    EXPECT_EQ(ContrastFaultsOf("MainView"), std::vector<std::string>{});
}

}  // namespace
