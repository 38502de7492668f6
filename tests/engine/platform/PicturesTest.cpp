/*
 * Checks how picture files are listed, vetted and turned into thumbnails, using two real images
 * made by the convert tool and a few false ones. List goes by file name alone, while Check also
 * looks at content and size, so a file can be listed and still be refused. Thumbnails arrive
 * through BackgroundWork completions, so a test sees nothing until it pumps them.
 */
#include "engine/platform/Pictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/BackgroundWork.h"
#include "engine/render/Texture.h"
#include "support/SmtpTestServer.h"

namespace {

using namespace std::chrono;
namespace Pictures = engine::Pictures;

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The && makes the exit status cover both images, so a missing or failing convert stops
        // the test here.
        ASSERT_EQ(
            std::system(("/usr/bin/convert -size 1200x300 xc:'#17706B' '" + dir.path +
                         "/wide.jpg' && /usr/bin/convert -size 40x80 xc:'#D8402F' '" + dir.path + "/b.PNG'")
                            .c_str()),
            0);
        testsupport::WriteText(dir.path + "/fake.png", "just text");
        // Picture bytes under a text name: List must leave it out, as it must the hidden file
        // below.
        testsupport::WriteText(dir.path + "/notes.txt", "\x89PNG\r\n\x1a\n");
        testsupport::WriteText(dir.path + "/.hidden.png", "\x89PNG\r\n\x1a\n");
        // The signature comes on top of kMaxFileBytes zeros, so the file is 8 bytes over the limit
        // and its size alone is enough to refuse it.
        testsupport::WriteText(dir.path + "/huge.png",
                               "\x89PNG\r\n\x1a\n" + std::string(Pictures::kMaxFileBytes, '\0'));
    }
    // Delivers completions until `done` or five seconds.
    static void Pump(const bool& done) {
        // done is taken by reference, so the loop sees the change a callback makes during
        // DeliverCompletions.
        const auto until = steady_clock::now() + seconds(5);
        while (!done && steady_clock::now() < until) {
            engine::BackgroundWork::DeliverCompletions();
            std::this_thread::sleep_for(milliseconds(2));
        }
    }
    testsupport::ScratchDir dir{"chaatara-pictures"};
};

TEST_F(PicturesTest, ListsPictureFilesByNameAndChecksTheirContentAndSize) {
    EXPECT_EQ(Pictures::List(dir.path),
              (std::vector<std::string>{dir.path + "/b.PNG", dir.path + "/fake.png", dir.path + "/huge.png",
                                        dir.path + "/wide.jpg"}));
    struct Case {
        const char* file;
        const char* type;  // "" when refused
    };
    for (const Case& c : {Case{"wide.jpg", "image/jpeg"}, Case{"b.PNG", "image/png"}, Case{"fake.png", ""},
                          Case{"huge.png", ""}, Case{"missing.jpg", ""}}) {
        std::string why;
        EXPECT_EQ(Pictures::Check(dir.path + "/" + c.file, &why), c.type) << c.file;
        // A reason is given exactly when the type comes back empty.
        EXPECT_EQ(why.empty(), *c.type != '\0') << c.file << ": " << why;
    }
}

TEST_F(PicturesTest, AThumbnailIsBoundedKeepsTheShapeAndADroppedLoadNeverArrives) {
    std::shared_ptr<engine::Texture> thumb;
    bool done = false;
    Pictures::LoadThumbnail(dir.path + "/wide.jpg",
                            [&](std::shared_ptr<engine::Texture> t, const std::string&) {
                                thumb = std::move(t);
                                done = true;
                            });
    Pump(done);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->Width(), Pictures::kThumbnailSide);
    // The source is 1200x300, four times as wide as high, so the width fills the side and the
    // height is a quarter of it.
    EXPECT_EQ(thumb->Height(), Pictures::kThumbnailSide / 4);

    // While a slot still shows it, the same picture is not decoded again.
    std::shared_ptr<engine::Texture> again;
    // Must be cleared before each load, or Pump would return at once on the previous result.
    done = false;
    Pictures::LoadThumbnail(dir.path + "/wide.jpg",
                            [&](std::shared_ptr<engine::Texture> t, const std::string&) {
                                again = std::move(t);
                                done = true;
                            });
    Pump(done);
    // The same object, not merely an equal picture; thumb still holds the first one, which keeps
    // it alive for reuse.
    EXPECT_EQ(again, thumb);

    std::string error;
    done = false;
    Pictures::LoadThumbnail(dir.path + "/fake.png",
                            [&](std::shared_ptr<engine::Texture> t, const std::string& e) {
                                EXPECT_FALSE(t);
                                error = e;
                                done = true;
                            });
    Pump(done);
    EXPECT_FALSE(error.empty());

    bool called = false;
    auto job = Pictures::LoadThumbnail(
        dir.path + "/b.PNG", [&](std::shared_ptr<engine::Texture>, const std::string&) { called = true; });
    // Cancelled before any delivery, so even a decode that has already finished must not reach the
    // callback.
    job->Cancel();
    const auto until = steady_clock::now() + milliseconds(300);
    while (steady_clock::now() < until) engine::BackgroundWork::DeliverCompletions();
    EXPECT_FALSE(called);
}

}  // namespace
