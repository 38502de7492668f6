/*
 * Checks the calls that reach out to the platform: opening web addresses, the clipboard and
 * vibration. Handlers take the place of the real browser and device and record what gets through
 * to them. They are global and capture locals by reference, so each test removes its own before
 * returning.
 */
#include "engine/platform/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "support/LogCapture.h"

namespace {

using namespace engine;

TEST(ServicesTest, OpenUrlOpensOnlyHttpsAddresses) {
    std::vector<std::string> opened;
    testsupport::LogCapture log;
    Services::SetOpenUrlHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    // Near misses as well as other schemes: no host, a leading space, a space or line break
    // inside, and a scheme that merely starts with https.
    const char* refused[] = {"http://example.com",
                             "javascript:alert(1)",
                             "file:///etc/passwd",
                             "",
                             "https:",
                             "https://",
                             "https:///etc/passwd",
                             " https://example.com",
                             "https://example.com/a b",
                             "https://example.com/\nrm -rf",
                             "httpsx://example.com",
                             "intent://scan#Intent;end"};
    for (const char* url : refused) EXPECT_FALSE(Services::OpenUrl(url)) << url;
    // One error for each refusal, so no address is dropped silently.
    EXPECT_EQ(log.CountOfType(LogType::Error), std::size(refused));
    EXPECT_TRUE(opened.empty());

    EXPECT_TRUE(Services::OpenUrl("https://orlenta.example/privacy?lang=hi#top"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(Services::OpenUrl("HTTPS://orlenta.example/terms"));
    EXPECT_EQ(opened.size(), 2u);

    Services::SetOpenUrlHandler(nullptr);
}

TEST(ServicesTest, ClipboardWorksWithoutVideo) {
    ASSERT_TRUE(Services::SetClipboardText("UID 7QX09ABCDE"));
    EXPECT_EQ(Services::GetClipboardText(), "UID 7QX09ABCDE");
    Services::Vibrate(50);  // no haptic device in a headless run: nothing happens
}

TEST(ServicesTest, AVibrationOfSomeLengthReachesTheDeviceAndNoLengthIsNone) {
    std::vector<int> asked;
    Services::SetVibrateHandler([&](int ms) { asked.push_back(ms); });
    for (int ms : {40, 0, -5, 150}) Services::Vibrate(ms);
    Services::SetVibrateHandler(nullptr);
    Services::Vibrate(30);
    // 0 and -5 are dropped before the handler, and 30 came after it was removed.
    EXPECT_EQ(asked, (std::vector<int>{40, 150}));
}

}  // namespace
