// The typewriter text: tags kept whole and balanced, timing, skip, reset and
// the typing sound; the lighter TextUtility.TypeText.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/core/Time.h"
#include "framework/ui/TextUtility.h"
#include "framework/ui/TypingSound.h"
#include "framework/ui/UITypeText.h"

namespace {

using Orlenta::TextUtility;
using Orlenta::TypingSound;
using Orlenta::UITypeText;

// Records the typing sound's plays and stops instead of playing it.
struct SoundLog {
    SoundLog() {
        // The comma expression stores the new id and then returns it. Ids start at 101, so none is
        // 0, the value SoundEffect gives when no sound is running.
        TypingSound::SetHandlers([this] { return plays.emplace_back(++next), next; },
                                 [this](int32_t id) { stops.push_back(id); });
    }
    // Both handlers capture this object, so they are removed before it goes.
    ~SoundLog() { TypingSound::SetHandlers({}, {}); }
    int32_t next = 100;
    std::vector<int32_t> plays, stops;
};

// The sound log is a member, so its handlers are installed before the constructor body adds the
// typewriter, and no play can slip past it.
struct TypewriterTest : uitest::WidgetFixture {
    TypewriterTest() {
        engine::Node* n = Inactive("Story", {900, 200});
        label = MakeLabel(n);
        typer = n->AddComponent<UITypeText>();
        n->SetActive(true);
        typer->SetOnComplete([this] { ++completions; });
    }
    // Runs frames until the typing ends (or `limit` frames), noting every text shown.
    uitest::TextSteps TypeAll(const std::string& text, float speed, int limit = 2000) {
        uitest::TextSteps steps(label);
        typer->SetText(text, speed);
        // Polled once before any frame, because SetText shows the first character itself. Without
        // this poll the first step would be noted a frame late.
        steps.Poll();
        for (int i = 0; i < limit && typer->IsTyping; ++i) {
            Frames();
            steps.Poll();
        }
        return steps;
    }
    SoundLog sound;
    engine::Label* label = nullptr;
    UITypeText* typer = nullptr;
    int completions = 0;
};

TEST_F(TypewriterTest, TagsAreCopiedWholeAndTheShownTextStaysBalanced) {
    struct Case {
        const char* text;
        std::vector<std::string> shown;
    };
    // In the first case <b> is taken together with the b, and a </b> is put behind it until the
    // real one is reached. No step there shows an open tag without its end.
    const Case cases[] = {
        {"a<b>bc</b>d", {"a", "a<b>b</b>", "a<b>bc</b>", "a<b>bc</b>d"}},
        {"x<i>y</i>", {"x", "x<i>y</i>"}},
        // A bracket code of eight characters appears at once with the next character.
        {"[ab12cd]red", {"[ab12cd]r", "[ab12cd]re", "[ab12cd]red"}},
        // Seven characters between the brackets are no code.
        {"[abcdefg]", {"[", "[a", "[ab", "[abc", "[abcd", "[abcde", "[abcdef", "[abcdefg", "[abcdefg]"}},
        {"<size=40>x</size>y", {"<size=40>x</size>", "<size=40>x</size>y"}},
        // A size that is no number is typed character by character.
        {"<size=ab>", {"<", "<s", "<si", "<siz", "<size", "<size=", "<size=a", "<size=ab", "<size=ab>"}},
        // An eight-digit colour is copied but for its '>', which takes a step of its own.
        {"<color=#ff0000ff>ok</color>!",
         {"<color=#ff0000ff></color>", "<color=#ff0000ff>o</color>", "<color=#ff0000ff>ok</color>",
          "<color=#ff0000ff>ok</color>!"}},
        // Characters are whole code points, never bytes of one.
        {"नम", {"न", "नम"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto steps = TypeAll(c.text, 0.05f);
        EXPECT_FALSE(typer->IsTyping);
        std::vector<std::string> shown = steps.Texts();
        // An empty text noted at the start is no typed step, so it is left out of the comparison.
        if (!shown.empty() && shown.front().empty()) shown.erase(shown.begin());
        EXPECT_EQ(shown, c.shown);
    }
    // One typewriter runs all the cases in turn, so its completion must have fired exactly once
    // for each.
    EXPECT_EQ(completions, static_cast<int>(std::size(cases)));
}

TEST_F(TypewriterTest, ASixDigitColourIsNoTagAndIsTypedOneCharacterAtATime) {
    const std::string text = "<color=#ff0000>a</color>";
    const auto steps = TypeAll(text, 0.05f);
    // 15 characters of the would-be tag and the a; the closing tag is taken silently.
    EXPECT_EQ(steps.steps.size(), 16u);
    EXPECT_EQ(steps.steps.front().text, "<");
    EXPECT_EQ(label->Text(), "<color=#ff0000>a");
}

TEST_F(TypewriterTest, EachCharacterWaitsTheSpeedOfScaledTimeAndTheSoundLoopsUntilTheEnd) {
    const double start = engine::Time::TimeSinceStart();
    const auto steps = TypeAll("abcd", 0.5f);
    ASSERT_EQ(steps.Texts(), (std::vector<std::string>{"a", "ab", "abc", "abcd"}));
    // Character i is due i times 0.5 s after the start: a at 0, b at 0.5, c at 1.0 and d at 1.5.
    // Steps fall on frames, hence the tolerance of one and a half frames at 60 a second.
    for (size_t i = 0; i < steps.steps.size(); ++i)
        EXPECT_NEAR(steps.steps[i].at - start, 0.5 * static_cast<double>(i), 1.5 / 60) << i;
    // A positive speed passed to SetText also becomes the default for later texts.
    EXPECT_EQ(typer->_defaultSpeed, 0.5f);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(sound.plays.size(), 1u);
    // One play and one stop with the same id: the sound runs through the whole text and is not
    // started again for each character.
    EXPECT_EQ(sound.stops, sound.plays);
    EXPECT_EQ(typer->SoundEffect(), 0);

    // A speed of 0 or less keeps the default (now 0.5 s a character).
    typer->SetText("xy", 0);
    // 20 frames are about 0.33 s, short of the 0.5 s wait; 40 frames are about 0.67 s, past it.
    Frames(20);
    EXPECT_EQ(label->Text(), "x");
    Frames(20);
    EXPECT_EQ(label->Text(), "xy");
    typer->SetText("xy", -1);
    EXPECT_EQ(typer->_defaultSpeed, 0.5f);
}

TEST_F(TypewriterTest, TypingStandsStillWhileTheTimeScaleIsZero) {
    typer->SetText("abc", 0.1f);
    // Set after SetText, so the first character is already there and only the waits are held up.
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(label->Text(), "a");
    EXPECT_TRUE(typer->IsTyping);
    engine::Time::SetTimeScale(1);
    // Two waits of 0.1 s remain, and 14 frames give about 0.23 s, enough for both b and c. The
    // scale is global, so it also has to be back at 1 for later tests.
    Frames(14);
    EXPECT_EQ(label->Text(), "abc");
}

TEST_F(TypewriterTest, SkipShowsTheWholeTextCompletesOnceAndSilencesTheSound) {
    typer->SetText("<b>Chai</b> time", 0.1f);
    Frames(10);
    EXPECT_TRUE(typer->IsTyping);
    typer->SkipTypeText();
    EXPECT_EQ(label->Text(), "<b>Chai</b> time");
    EXPECT_FALSE(typer->IsTyping);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sound.stops, sound.plays);
    Frames(120);  // the routine is gone: nothing types over the full text
    EXPECT_EQ(label->Text(), "<b>Chai</b> time");
    EXPECT_EQ(completions, 1);
}

TEST_F(TypewriterTest, ResetDropsTheCompletionAndANewTextStopsTheOldSound) {
    typer->SetText("first", 0.1f);
    Frames(3);
    typer->SetText("second", 0.1f);  // replaces the typing that ran
    ASSERT_EQ(sound.plays.size(), 2u);
    // Only the first id has been stopped, so the sound of the second text is still running.
    EXPECT_EQ(sound.stops, (std::vector<int32_t>{sound.plays[0]}));
    EXPECT_EQ(label->Text(), "s");

    typer->Reset();
    EXPECT_FALSE(typer->IsTyping);
    EXPECT_EQ(typer->FinalText(), "");
    EXPECT_EQ(sound.stops, sound.plays);
    Frames(120);
    // Reset clears the final text but leaves the label as it was, and the 120 frames show that no
    // routine goes on typing.
    EXPECT_EQ(label->Text(), "s");
    EXPECT_EQ(completions, 0);
}

TEST_F(TypewriterTest, HidingTheTypewriterEndsItsTypingAndItsSound) {
    typer->SetText("closing view", 0.1f);
    Frames(3);
    typer->GetNode()->SetActive(false);
    EXPECT_FALSE(typer->IsTyping);
    EXPECT_EQ(sound.stops, sound.plays);
}

TEST_F(TypewriterTest, ACompletionThatStartsTheNextTextKeepsItsSound) {
    int chained = 0;
    typer->SetOnComplete([&] {
        // Only the first completion starts another text, since chained is 0 just once. SetText
        // then runs inside the callback, so whatever the typewriter does after the callback must
        // not stop the sound that has just begun.
        if (chained++ == 0) typer->SetText("next", 0.05f);
    });
    typer->SetText("one", 0.05f);
    for (int i = 0; i < 60 && chained == 0; ++i) Frames();
    ASSERT_TRUE(typer->IsTyping);
    EXPECT_EQ(label->Text(), "n");
    ASSERT_EQ(sound.plays.size(), 2u);
    EXPECT_EQ(sound.stops, (std::vector<int32_t>{sound.plays[0]}));
}

struct TextUtilityTest : uitest::WidgetFixture {
    TextUtilityTest() { label = MakeLabel(Box("Tip", root, {0, 0}, {600, 100})); }
    engine::Label* label = nullptr;
};

TEST_F(TextUtilityTest, TwentyCharactersASecondTypeTenCharactersInHalfASecond) {
    double doneAt = -1;
    const double start = engine::Time::TimeSinceStart();
    // The speed here is in characters per second, while UITypeText takes seconds per character: 20
    // means 0.05 s each, or 3 frames.
    TextUtility::TypeText(label, "0123456789", 20, [&] { doneAt = engine::Time::TimeSinceStart(); });
    EXPECT_EQ(label->Text(), "0");
    Frames(3);
    EXPECT_EQ(label->Text(), "01");
    for (int i = 0; i < 60 && doneAt < 0; ++i) Frames();
    EXPECT_EQ(label->Text(), "0123456789");
    // The tenth character appears after nine waits, at 0.45 s, and the callback comes one wait
    // later, at 0.5 s. The tolerance of 0.025 s is small enough to tell the two apart.
    EXPECT_NEAR(doneAt - start, 0.5, 1.5 / 60);
}

TEST_F(TextUtilityTest, ASpeedOfZeroOrLessShowsEverythingAtOnce) {
    for (float speed : {0.0f, -3.0f}) {
        int done = 0;
        label->SetText("");
        TextUtility::TypeText(label, "all at once", speed, [&] { ++done; });
        EXPECT_EQ(label->Text(), "all at once") << speed;
        // No frame has run, so the callback is called before TypeText returns.
        EXPECT_EQ(done, 1) << speed;
    }
}

TEST_F(TextUtilityTest, ALabelThatGoesEndsTheTaskWithoutItsCallback) {
    int done = 0;
    TextUtility::TypeText(label, "gone soon", 10, [&] { ++done; });
    engine::Destroy(label->GetNode());
    // Nine characters at 10 a second need 0.9 s; 120 frames are 2 s, long enough for a surviving
    // task to have called back.
    Frames(120);
    EXPECT_EQ(done, 0);
}

}  // namespace
