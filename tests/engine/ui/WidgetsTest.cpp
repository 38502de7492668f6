/*
 * Puts toggles, toggle groups, buttons, sliders and input fields through their paces in a headless
 * engine, mostly by injecting touches, text and keys and then running frames in which the UI reads
 * them. Every test builds its widgets under the fixture's canvas and attaches listeners that
 * record into local variables, so it can check the new state and also whether an event was raised.
 * Fades advance by 1/60 s a frame, so a colour is checked only once enough frames have run.
 */
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace engine::test {
namespace {

struct WidgetsTest : UiFixture {
    // The toggle sits on the background's node and the mark is its child, so the 160 x 80
    // background is the area to tap. The group is joined last because joining can already switch
    // toggles off.
    Toggle* MakeToggle(const std::string& name, Vec2 at, ToggleGroup* group = nullptr) {
        Image* bg = Panel(name, root, at, {160, 80});
        Image* mark = Panel(name + "Mark", bg->GetNode(), {20, 0}, {60, 60});
        auto* t = bg->GetNode()->AddComponent<Toggle>();
        t->graphic = Ref<Graphic>(mark);
        if (group) t->SetGroup(group);
        return t;
    }
};

TEST_F(WidgetsTest, TogglesFlipOnTapAndCanBeSetWithoutTheEvent) {
    Toggle* t = MakeToggle("Sound", {0, 0});
    std::vector<bool> events;
    t->onValueChanged.AddListener([&](bool on) { events.push_back(on); });
    Frames();
    // A new toggle starts on, which is why the first tap reports false.
    ASSERT_TRUE(t->IsOn());
    Tap(Screen({0, 0}));
    EXPECT_FALSE(t->IsOn());
    EXPECT_EQ(events, (std::vector<bool>{false}));

    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->IsOn());
    // Setting the value it already has is silent too: the count stays at the one event from the
    // tap.
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(events.size(), 1u);
    // Ten frames are about 0.17 s, enough for the mark's fade to arrive at its end value.
    Frames(10);
    EXPECT_FLOAT_EQ(t->graphic->Tint().a, 1);  // the mark shows again
    t->SetIsOn(false);
    EXPECT_EQ(events, (std::vector<bool>{false, false}));
    Frames(10);
    EXPECT_FLOAT_EQ(t->graphic->Tint().a, 0);
}

TEST_F(WidgetsTest, AToggleGroupKeepsOneOn) {
    auto* group = root->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {-200, 0}, group);
    Toggle* b = MakeToggle("B", {0, 0}, group);
    Toggle* c = MakeToggle("C", {200, 0}, group);
    // Each started on; joining the group left only the last one on.
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));
    // The listeners are added after the joins, so the switching off done while joining is not
    // counted.
    int aEvents = 0, cEvents = 0;
    a->onValueChanged.AddListener([&](bool) { ++aEvents; });
    c->onValueChanged.AddListener([&](bool) { ++cEvents; });
    Frames();
    Tap(Screen({-200, 0}));
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(c->IsOn());
    // One tap raises two events: A going on and C being forced off. B was off already.
    EXPECT_EQ(aEvents, 1);
    EXPECT_EQ(cEvents, 1);
    Tap(Screen({-200, 0}));  // the only one on stays on
    EXPECT_TRUE(a->IsOn());
    c->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(aEvents, 1);  // without the event for the one switched off either
    group->allowSwitchOff = true;
    // C is the only one on here, so with switching off allowed the tap leaves the group with none.
    Tap(Screen({200, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, ButtonTintFadesOnUnscaledTimeAndListenersComeAndGo) {
    Image* img = Panel("Play", root, {0, 0}, {400, 150});
    auto* b = img->GetNode()->AddComponent<Button>();
    b->colors.pressedColor = {0.8f, 0.8f, 0.8f, 1};
    b->colors.fadeDuration = 0.1f;
    int clicks = 0;
    const int id = b->onClick.AddListener([&] { ++clicks; });
    Frames();
    Time::SetTimeScale(0);  // the game is paused; the UI still fades
    Touch(0, TouchPhase::Began, Screen({0, 0}));
    Frames();
    EXPECT_EQ(b->CurrentState(), SelectionState::Pressed);
    // With the frame above this makes three, 0.05 s into a fade of 0.1 s from 1 to 0.8, so red is
    // near 0.9. The bounds leave room for a frame either way.
    Frames(2);
    const float midway = img->Tint().r;
    EXPECT_LT(midway, 0.99f);
    EXPECT_GT(midway, 0.81f);
    Frames(6);
    EXPECT_NEAR(img->Tint().r, 0.8f, 1e-4f);
    Touch(0, TouchPhase::Ended, Screen({0, 0}));
    Frames();
    EXPECT_EQ(clicks, 1);
    Time::SetTimeScale(1);

    b->onClick.RemoveListener(id);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    // A listener owned by a node that goes away is dropped with it.
    Node* owner = Node::Create("Owner");
    b->onClick.AddListener(owner, [&] { ++clicks; });
    EXPECT_EQ(b->onClick.ListenerCount(), 1u);
    // The count is checked after a frame has run, so the destruction has had time to take effect.
    Destroy(owner);
    Frames();
    EXPECT_EQ(b->onClick.ListenerCount(), 0u);
    b->Press();
    EXPECT_EQ(clicks, 1);

    b->SetInteractable(false);
    Frames(10);
    EXPECT_EQ(b->CurrentState(), SelectionState::Disabled);
    EXPECT_NEAR(img->Tint().a, b->colors.disabledColor.a, 1e-4f);
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndMovesItsFill) {
    Image* bg = Panel("Volume", root, {0, 0}, {500, 60});
    Node* fillArea = Box("FillArea", bg->GetNode(), {0, 0}, {500, 60});
    // The fill starts with no size, so the width measured below comes from the slider: 5 of 10
    // over a 500 wide area is 250.
    Image* fill = Panel("Fill", fillArea, {0, 0}, {0, 0});
    auto* s = bg->GetNode()->AddComponent<Slider>();
    s->fillRect = Ref<RectTransform>(fill->Rect());
    s->minValue = 0;
    s->maxValue = 10;
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    s->SetValueWithoutNotify(5);
    EXPECT_TRUE(values.empty());
    EXPECT_NEAR(fill->Rect()->Size().x, 250, 0.01f);
    Frames();
    // The left end is at -250, so the press lands at 100 / 500 of the range, which is 2. The press
    // alone sets the value, without a drag.
    Touch(0, TouchPhase::Began, Screen({-150, 0}));  // 100 px from the left end
    Frames();
    EXPECT_NEAR(s->Value(), 2, 0.01f);
    Touch(0, TouchPhase::Moved, Screen({200, 0}));
    Frames();
    EXPECT_NEAR(s->Value(), 9, 0.01f);
    Touch(0, TouchPhase::Moved, Screen({900, 0}));  // past the end
    Frames();
    EXPECT_FLOAT_EQ(s->Value(), 10);
    Touch(0, TouchPhase::Ended, Screen({900, 0}));
    Frames();
    // The three values are 2, 9 and 10. Neither the silent set nor the release adds one.
    ASSERT_EQ(values.size(), 3u);
    s->wholeNumbers = true;
    s->SetValue(3.6f);
    EXPECT_FLOAT_EQ(s->Value(), 4);
}

TEST_F(WidgetsTest, InputFieldTakesTextAndReportsTheEndOfTheEdit) {
    Image* bg = Panel("Name", root, {0, 0}, {600, 100});
    Node* textNode = Box("Text", bg->GetNode(), {0, 0}, {580, 90});
    auto* text = textNode->AddComponent<Label>();
    auto* field = bg->GetNode()->AddComponent<InputField>();
    field->textComponent = Ref<Label>(text);
    field->characterLimit = 5;
    std::vector<std::string> ends;
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    Frames();
    Tap(Screen({0, 0}));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::IsTextInputActive());
    Input::InjectText("ab");
    Frames();
    // Two characters are in already, so only the first three of these fit. The limit counts
    // characters, not bytes: the five that stay take nine bytes in UTF-8.
    Input::InjectText("cनमस्");  // cut at five characters
    Frames();
    EXPECT_EQ(field->Text(), "abcनम");
    // An input method's composition shows while typing and is not the text
    // until it is committed.
    field->characterLimit = 0;
    Input::InjectComposition("स्");
    Frames();
    EXPECT_EQ(field->Text(), "abcनम");
    // `rfind(x, 0) == 0` tests for a prefix, since the label may show a caret after the text.
    EXPECT_EQ(text->Text().rfind("abcनमस्", 0), 0u);
    Input::InjectText("स्");
    Frames();
    EXPECT_EQ(field->Text(), "abcनमस्");
    EXPECT_TRUE(Input::CompositionText().empty());
    field->SetTextWithoutNotify("abcनम");
    field->characterLimit = 5;
    // Backspace has to take off a whole character, here three bytes, and not the last byte.
    Input::InjectKey(Key::Backspace, true);
    Frames();
    Input::InjectKey(Key::Backspace, false);
    EXPECT_EQ(field->Text(), "abcन");
    EXPECT_EQ(text->Text().rfind("abcन", 0), 0u);  // shown, with the caret perhaps
    Input::InjectKey(Key::Return, true);
    Frames();
    Input::InjectKey(Key::Return, false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::IsTextInputActive());
    EXPECT_EQ(ends, (std::vector<std::string>{"abcन"}));

    // A press elsewhere also ends the edit.
    Tap(Screen({0, 0}));
    ASSERT_TRUE(field->IsFocused());
    // The field reaches only 50 units above and below the centre, so this tap is well outside it.
    Tap(Screen({0, 600}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
}  // namespace engine::test
