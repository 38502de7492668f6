// Localized texts and fonts following the language, links that open only
// https pages, and text boxes that fit their text.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../config/TableFixtures.h"
#include "WidgetTestSupport.h"
#include "engine/platform/Services.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/TableManager.h"
#include "framework/ui/UIFontLocalize.h"
#include "framework/ui/UITextBoxAutoSize.h"
#include "framework/ui/UITextLink.h"
#include "framework/ui/UITextLocalize.h"

namespace {

using namespace Orlenta;

// Both keys have a word in all six languages, while the fixture gives fonts to three of them only.
// Malay can therefore test a text that changes while its font stays.
const char* const kTexts = R"([
  {"key": "start", "en": "Start", "hi": "शुरू", "ms": "Mula", "th": "เริ่ม", "tl": "Simula", "vi": "Bắt đầu"},
  {"key": "quit", "en": "Quit", "hi": "बाहर", "ms": "Keluar", "th": "ออก", "tl": "Umalis", "vi": "Thoát"}
])";

// The language lives in a field that the installed source reads on request. Changing the field
// alone updates no label; the event sent by ChangeLanguage does that.
struct LocalizeTest : uitest::WidgetFixture {
    LocalizeTest() {
        // The table manager is a singleton, so whatever tables it still holds are dropped before
        // these are loaded.
        TableManager::Instance()->Dispose();
        auto files = cfg::testing::MinimalTables();
        files["l10n_tblocalization"] = kTexts;
        // A name that is not in the map gives nullopt, which tells the loader that there is no
        // such table, as opposed to an empty one.
        loaded = TableManager::Instance()->LoadTables(
            [files](const std::string& name) -> std::optional<std::string> {
                auto it = files.find(name);
                if (it == files.end()) return std::nullopt;
                return it->second;
            });
        LanguageUtility::SetLanguageSource([this] { return language; });
        latin = uitest::Fonts("NotoSans.fontset");
        devanagari = uitest::Fonts("NotoSansDevanagari.fontset");
        thai = uitest::Fonts("NotoSansThai.fontset");
        auto config = std::make_shared<GameConfig>();
        config->fonts = {
            {ELanguage::en, "", latin}, {ELanguage::hi, "", devanagari}, {ELanguage::th, "", thai}};
        GameManager::Instance()->Config = config;
    }
    ~LocalizeTest() override {
        // The source captures this fixture, so it has to be replaced before the fixture is gone;
        // otherwise a later language query would read a dead object.
        LanguageUtility::SetLanguageSource({});
        TableManager::Instance()->Dispose();
    }
    // The node stays inactive until the key is set, so the component first becomes active with its
    // key in place and not with an empty one.
    engine::Label* Localized(const std::string& key) {
        engine::Node* n = Inactive("Text_" + key);
        engine::Label* l = MakeLabel(n);
        n->AddComponent<UITextLocalize>()->key = key;
        n->SetActive(true);
        return l;
    }
    void ChangeLanguage(ELanguage l) {
        // The field is set before the event goes out, because listeners ask for the language while
        // they handle it and would get the old one otherwise.
        language = static_cast<int32_t>(l);
        GameEvent::Instance()->TriggerEvent(GameEventType::ChangeLanguage);
    }
    // The result is kept because gtest's ASSERT macros cannot be used in a constructor; the tests
    // assert it first.
    bool loaded = false;
    int32_t language = 0;
    std::shared_ptr<engine::FontSet> latin, devanagari, thai;
};

TEST_F(LocalizeTest, ALanguageChangeReTextsEveryLocalizedTextAndSwitchesEveryFontAtOnce) {
    ASSERT_TRUE(loaded);
    engine::Label* start = Localized("start");
    engine::Label* quit = Localized("quit");
    engine::Label* unknown = Localized("no_such_key");
    engine::Label* fontOnly = MakeLabel(Box("Font", root, {0, 300}, {400, 100}), "x");
    fontOnly->GetNode()->AddComponent<UIFontLocalize>();
    start->GetNode()->AddComponent<UIFontLocalize>();
    EXPECT_EQ(start->Text(), "Start");
    EXPECT_EQ(quit->Text(), "Quit");
    // A key that is missing from the table shows the table manager's error string and not an empty
    // label.
    EXPECT_EQ(unknown->Text(), TableManager::ErrorString);
    Frames();  // the font switchers start
    EXPECT_EQ(fontOnly->Font(), latin);

    ChangeLanguage(ELanguage::hi);
    // No frame runs between the event and these checks, so texts and fonts have to change while
    // the event is being handled.
    EXPECT_EQ(start->Text(), "शुरू");
    EXPECT_EQ(quit->Text(), "बाहर");
    EXPECT_EQ(fontOnly->Font(), devanagari);
    EXPECT_EQ(start->Font(), devanagari);

    ChangeLanguage(ELanguage::th);
    EXPECT_EQ(quit->Text(), "ออก");
    EXPECT_EQ(fontOnly->Font(), thai);
    // A language without a font of its own keeps the font the label has.
    ChangeLanguage(ELanguage::ms);
    EXPECT_EQ(quit->Text(), "Keluar");
    EXPECT_EQ(fontOnly->Font(), thai);
}

TEST_F(LocalizeTest, DestroyedTextsLeaveTheLanguageEvent) {
    ASSERT_TRUE(loaded);
    GameEvent* bus = GameEvent::Instance();
    const size_t before = bus->ListenerCount(GameEventType::ChangeLanguage);
    engine::Label* start = Localized("start");
    start->GetNode()->AddComponent<UIFontLocalize>();
    engine::Label* quit = Localized("quit");
    Frames();
    // The label "start" has a text and a font listener and "quit" a text listener only, which
    // makes 2 + 1 = 3. Destroying "start" takes two away, so one is left.
    EXPECT_EQ(bus->ListenerCount(GameEventType::ChangeLanguage), before + 3);
    engine::Destroy(start->GetNode());
    Frames();
    EXPECT_EQ(bus->ListenerCount(GameEventType::ChangeLanguage), before + 1);
    ChangeLanguage(ELanguage::vi);
    // The remaining label still follows the language, so removing the listeners of one node did
    // not disturb those of another.
    EXPECT_EQ(quit->Text(), "Thoát");
}

struct LinkTest : uitest::WidgetFixture {
    LinkTest() {
        GameLogger::Init(GameLogger::TypeLog, false);
        // Addresses are collected instead of being opened, and true reports to the caller that the
        // request was handled.
        engine::Services::SetOpenUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::Node* n = Inactive("Terms", {1000, 120});
        label = MakeLabel(n);
        n->AddComponent<UITextLink>();
        n->SetActive(true);
    }
    ~LinkTest() override {
        // The handler writes into this fixture's list and must not outlive it.
        engine::Services::SetOpenUrlHandler({});
        GameLogger::Shutdown();
    }
    // A screen point on the label's only link, found by sweeping the label.
    std::optional<engine::Vec2> LinkPoint() {
        Frames();
        // The grid stays inside the 1000 by 120 label: 12 rows from y 55 down to -55, with 201
        // points 5 units apart in each. The frames above come first because a link can be hit only
        // once the text is laid out.
        for (float y = 55; y >= -55; y -= 10)
            for (float x = -500; x <= 500; x += 5)
                if (label->LinkAtScreenPoint(Screen({x, y}))) return Screen({x, y});
        return std::nullopt;
    }
    engine::Label* label = nullptr;
    std::vector<std::string> opened;
    testsupport::LogCapture logs;
};

TEST_F(LinkTest, ATapOnAnHttpsLinkOpensItsPage) {
    label->SetText(R"(Read the <link="https://chaatara.example/terms">terms</link> first)");
    const auto at = LinkPoint();
    ASSERT_TRUE(at);
    Tap(*at);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://chaatara.example/terms"}));
    EXPECT_EQ(logs.Count("OpenURL: terms"), 1u);

    // Beside the link nothing opens.
    Tap(Screen({-480, 40}));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(LinkTest, LinksToAnyOtherSchemeAreRefusedWithALogLine) {
    for (const char* address :
         {"http://chaatara.example/terms", "file:///etc/passwd", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        // The log is emptied for each address so that the count below is exactly one per refusal.
        // The list of opened addresses is not emptied, since it has to stay empty through the
        // whole loop.
        logs.Clear();
        label->SetText(std::string("Read the <link=\"") + address + "\">terms</link> first");
        const auto at = LinkPoint();
        ASSERT_TRUE(at);
        Tap(*at);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(logs.CountOfType(engine::LogType::Error), 1u);
    }
}

// The text box resizes its parent frame, not itself. The padding of 10 applies to both sides,
// which is why the tests add 20 to the preferred size before comparing it with the limits.
struct TextBoxTest : uitest::WidgetFixture {
    TextBoxTest() {
        frame = Box("Bubble", root, {0, 0}, {10, 10})->GetComponent<engine::RectTransform>();
        engine::Node* n = Inactive("Text", {600, 100}, frame->GetNode());
        label = MakeLabel(n);
        box = n->AddComponent<UITextBoxAutoSize>();
        box->_target = frame;
        box->_Text = label;
        box->_padding = 10;
        box->_minWidth = 100;
        box->_maxWidth = 400;
        box->_minHeight = 60;
        box->_maxHeight = 300;
        n->SetActive(true);
    }
    engine::RectTransform* frame = nullptr;
    engine::Label* label = nullptr;
    UITextBoxAutoSize* box = nullptr;
};

TEST_F(TextBoxTest, AShortTextGetsTheMinimumWidthCentredAndALongOneTheMaximumJustified) {
    label->SetText("Hi");
    Frames(3);
    // Checks the premise first: should a change of font make "Hi" wider than 80, the test stops
    // here and does not blame the resizing.
    ASSERT_LT(label->GetPreferredWidth() + 20, 100);
    EXPECT_FLOAT_EQ(frame->Size().x, 100);
    EXPECT_EQ(label->horizontalAlignment, engine::HAlign::Center);
    EXPECT_EQ(label->verticalAlignment, engine::VAlign::Middle);

    label->SetText("A plate of crisp balls with yoghurt and tamarind chutney");
    Frames(3);
    ASSERT_GT(label->GetPreferredWidth() + 20, 400);
    EXPECT_FLOAT_EQ(frame->Size().x, 400);
    // Only a box held at its minimum width is centred; at the maximum and between the limits the
    // text is justified.
    EXPECT_EQ(label->horizontalAlignment, engine::HAlign::Justified);
    EXPECT_EQ(label->verticalAlignment, engine::VAlign::Middle);
    const float h = label->GetPreferredHeight() + 20;
    // The height is the text's height plus 20, held between 60 and 300. A text 90 high gives 110,
    // one 20 high gives 60, and one 400 high gives 300.
    EXPECT_FLOAT_EQ(frame->Size().y, std::min(std::max(h, 60.0f), 300.0f));
}

TEST_F(TextBoxTest, AWidthBetweenTheLimitsIsThePreferredWidthAndPadding) {
    label->SetText("Masala tea");
    Frames(3);
    const float w = label->GetPreferredWidth() + 20;
    ASSERT_GT(w, 100);
    ASSERT_LT(w, 400);
    EXPECT_FLOAT_EQ(frame->Size().x, w);
    EXPECT_EQ(label->horizontalAlignment, engine::HAlign::Justified);
}

}  // namespace
