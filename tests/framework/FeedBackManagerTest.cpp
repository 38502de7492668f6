// The feedback mailer against a real local SMTP server (aiosmtpd with
// STARTTLS and AUTH, certificates from a throwaway CA): the message it
// builds, the sends left per day, refusals, failures that keep the record,
// a component disabled mid-send, and the password kept out of every log line.
#include "framework/FeedBackManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../engine/core/EngineTestSupport.h"
#include "GameModel.pb.h"
#include "engine/platform/AppInfo.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "support/SmtpTestServer.h"

namespace {

using namespace Orlenta;
using namespace std::chrono;

constexpr const char* kUser = "feedback@chaatara.test";
// The tests search the log for this text, so it must not occur in any ordinary line.
constexpr const char* kPassword = "s3cret-Pa55";

// The message with its quoted-printable text read back.
std::string DecodeQuotedPrintable(const std::string& raw) {
    // Undoes the two escapes of quoted-printable: a "=" before a line break is a soft break and
    // vanishes, and "=" with two hex digits is one byte, so "=3D" becomes "=". Anything else,
    // including a "=" too near the end, is copied as it is. With the loop's own increment, `i +=
    // 2` skips all the characters of the escape.
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '=' && i + 2 < raw.size() && raw[i + 1] == '\r' && raw[i + 2] == '\n') {
            i += 2;
        } else if (raw[i] == '=' && i + 2 < raw.size() &&
                   std::isxdigit(static_cast<unsigned char>(raw[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
            out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += raw[i];
        }
    }
    return out;
}

class FeedBackManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::Certificates().ok) << testsupport::Certificates().certs.error;
        engine::AppInfo::SetPersistentDataPath(dataDir.path);
        // The file ends in a newline, and the delivery test still logs in with it, so the line end
        // must not count as part of the password.
        testsupport::WriteText(dataDir.path + "/mail-password", std::string(kPassword) + "\n");
        ::unsetenv(FeedBackManager::PasswordVariable);
        // The line break would start a header of its own if it were copied into the subject as it
        // stands.
        save.mutable_userdata()->set_uid("1234\r\nBcc: x@example.com");
        save.set_feedbacksendtime(3);
        // The manager reads and writes this object through the source, so the tests can set the
        // sends left directly on `save` and see what was used.
        FeedBackManager::SetSaveDataSource([this] { return &save; });
        e = testsupport::MakeEngine();
        GameLogger::Init(GameLogger::TypeException, false);
    }
    void TearDown() override {
        GameLogger::Shutdown();
        e.reset();
        // The source and the override are static and would outlive the fixture, and the source
        // captures `this`, so both are cleared.
        FeedBackManager::SetSaveDataSource({});
        FeedBackManager::SetConfigOverride(nullptr);
        GameEvent::Instance()->Dispose();
    }

    // With STARTTLS and this certificate (the one for localhost by default), or without TLS.
    void StartServer(bool starttls = true, std::string cert = {}) {
        testsupport::SmtpTestServer::Options o;
        o.starttls = starttls;
        o.cert = cert.empty() ? testsupport::Certificates().certs.goodCert : cert;
        o.key = testsupport::Certificates().certs.key;
        // The server comes up before the configuration because its port is known only then.
        ASSERT_TRUE(server.Start(o, mailDir.path));
        Configure(server.Port());
    }
    void Configure(int port, double timeout = 10) {
        auto c = std::make_shared<MailConfig>();
        c->ToAddress = "support@chaatara.test";
        c->FromAddress = kUser;
        // The good certificate is issued for this name, so the host must be given by name for the
        // check to pass.
        c->SMTPClientHost = "localhost";
        c->SMTPClientPort = port;
        c->CAFile = testsupport::Certificates().certs.caFile;
        c->TimeoutSeconds = timeout;
        // Set before Init, so that the manager is initialised with these settings in place.
        FeedBackManager::SetConfigOverride(c);
        FeedBackManager::Instance()->Init();
    }
    FeedBackMail* FilledMail() {
        // This is the manager's current record and not a copy. After a successful send the manager
        // hands out a new one, so the pointer should be fetched again for each mail.
        FeedBackMail* mail = FeedBackManager::Instance()->Mail();
        mail->Body = "The tea pot leaks.";
        mail->UserAddress = "player@example.com";
        return mail;
    }
    // Runs frames until the callback came (or 30 s); the longest frame, in seconds.
    double RunUntil(const bool& done) {
        double longest = 0;
        const auto until = steady_clock::now() + seconds(30);
        while (!done && steady_clock::now() < until) {
            const auto t0 = steady_clock::now();
            e->RunFrame();
            longest = std::max(longest, duration<double>(steady_clock::now() - t0).count());
            std::this_thread::sleep_for(milliseconds(2));
        }
        return longest;
    }
    // Looks in the captured lines and in the logger's own cache, which is kept separately.
    bool NoLineHoldsThePassword() const {
        for (const auto& l : logs.lines)
            if (l.text.find(kPassword) != std::string::npos) return false;
        return GameLogger::LogCacheView().find(kPassword) == std::string::npos;
    }

    testsupport::ScratchDir dataDir{"chaatara-mail-data"};
    // Declared before the server and so destroyed after it: the folder is still there while the
    // server shuts down.
    testsupport::ScratchDir mailDir{"chaatara-mail-box"};
    testsupport::SmtpTestServer server;
    testsupport::LogCapture logs;
    ::GameData save;
    std::unique_ptr<engine::Engine> e;
};

TEST_F(FeedBackManagerTest, DeliversTheFeedbackWithFooterPicturesAndLogAndUsesOneSend) {
    StartServer();
    FeedBackManager* m = FeedBackManager::Instance();
    ASSERT_TRUE(m->IsConfigured());
    // Only the leading signature bytes are real, and that is enough for the files to be taken as
    // pictures.
    testsupport::WriteText(dataDir.path + "/one.jpg", "\xFF\xD8\xFF\xE0jpeg-one");
    testsupport::WriteText(dataDir.path + "/two.png", "\x89PNG\r\n\x1a\npng-two");
    testsupport::WriteText(dataDir.path + "/notes.txt", "not a picture");
    FeedBackMail* mail = FilledMail();
    // The empty entry is passed over, the text file is skipped with a line in the log, and the two
    // pictures keep their order. Neither of the bad entries stops the send.
    mail->Attachment = {dataDir.path + "/two.png", "", dataDir.path + "/notes.txt",
                        dataDir.path + "/one.jpg"};
    GameLogger::Log("a line for the log attachment");

    int calls = 0;
    bool outcome = false, done = false;
    // The return value says only that the send was accepted. The result comes later through the
    // callback, exactly once.
    ASSERT_TRUE(m->SendMail(mail, [&](bool ok) {
        ++calls;
        outcome = ok;
        done = true;
    }));
    EXPECT_TRUE(m->Sending());
    EXPECT_FALSE(m->SendMail(mail, nullptr));  // one at a time
    const double longestFrame = RunUntil(done);
    ASSERT_TRUE(done);
    EXPECT_TRUE(outcome);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m->Sending());
    EXPECT_EQ(m->CurSendTime(), 2);
    EXPECT_TRUE(m->Mail()->Body.empty());  // the next record is a new one
    // The mail goes out while frames continue, so no frame may wait for the network.
    EXPECT_LT(longestFrame, 0.05);
    EXPECT_EQ(logs.Count("邮件发送结束！"), 1u);

    const auto mails = server.Messages();
    ASSERT_EQ(mails.size(), 1u);
    const std::string& raw = mails[0];
    // The id's line break never reaches a header.
    EXPECT_NE(raw.find("Subject: Feedback of [" + engine::AppInfo::ProductName() +
                       "] From User [1234Bcc: x@example.com]\r\n"),
              std::string::npos);
    // The line break in the id is removed and not replaced, so "Bcc:" stays inside the subject and
    // never begins a line.
    EXPECT_EQ(raw.find("\r\nBcc:"), std::string::npos);
    // Body lines are searched in the decoded text, since the encoding may break or escape them.
    // Headers and part names are searched in the raw message.
    const std::string text = DecodeQuotedPrintable(raw);
    for (const std::string& line : std::vector<std::string>{
             "The tea pot leaks.", "====================================================",
             "Platform: " + engine::AppInfo::Platform(), "App_Version: " + engine::AppInfo::Version(),
             "Language: en", "UID: 1234Bcc: x@example.com", "User_Email: player@example.com"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const size_t png = raw.find("Content-Type: image/png");
    const size_t jpg = raw.find("Content-Type: image/jpeg");
    const size_t log = raw.find("filename=\"log.txt\"");
    ASSERT_NE(png, std::string::npos);
    ASSERT_NE(jpg, std::string::npos);
    ASSERT_NE(log, std::string::npos);
    // The attachments follow the order of the list, and the log comes last.
    EXPECT_LT(png, jpg);
    EXPECT_LT(jpg, log);
    EXPECT_EQ(raw.find("notes.txt"), std::string::npos);
    EXPECT_EQ(logs.Count("邮件附件已跳过 ---> 【" + dataDir.path +
                         "/notes.txt】the file is not a JPEG or PNG picture"),
              1u);
    EXPECT_TRUE(NoLineHoldsThePassword());
}

TEST_F(FeedBackManagerTest, RefusesWithoutASendLeftAnIncompleteRecordOrAnAddressThatIsNotOne) {
    StartServer();
    FeedBackManager* m = FeedBackManager::Instance();
    struct Case {
        const char* name;
        int sendsLeft;
        const char* body;
        const char* address;
    };
    // Each case has one thing wrong and the rest in order, so the refusal can only come from that.
    const Case cases[] = {
        {"no send left", 0, "question", "player@example.com"},
        {"no question", 3, "", "player@example.com"},
        {"no address", 3, "question", ""},
        {"a header in the address", 3, "question", "player@example.com\r\nBcc: other@example.com"},
        {"two addresses", 3, "question", "player@example.com, other@example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save.set_feedbacksendtime(c.sendsLeft);
        FeedBackMail* mail = m->Mail();
        mail->Body = c.body;
        mail->UserAddress = c.address;
        // A refusal is reported by the return value alone. The callback must not come, at once or
        // in a later frame.
        EXPECT_FALSE(m->SendMail(mail, [](bool) { ADD_FAILURE() << "called back"; }));
        EXPECT_FALSE(m->Sending());
        EXPECT_EQ(save.feedbacksendtime(), c.sendsLeft);
        // The record is the same object as before, so what the player typed is not lost.
        EXPECT_EQ(m->Mail(), mail);
    }
    // Gives a mail that was queued in spite of the refusal time to show up at the server.
    testsupport::RunFrames(*e, 10);
    EXPECT_TRUE(server.Messages().empty());
}

TEST_F(FeedBackManagerTest, AFailedSendKeepsTheRecordAndTheSendsAndLogsOneErrorWithoutThePassword) {
    struct Case {
        const char* name;
        bool starttls;
        std::string cert;
        const char* password;  // in mail-password
    };
    const auto& certs = testsupport::Certificates().certs;
    // Each case breaks the connection at a different point: no encryption offered, a certificate
    // not from the configured CA, a certificate with the wrong name, and a login that is turned
    // down.
    const Case cases[] = {{"no STARTTLS", false, "", kPassword},
                          {"untrusted certificate", true, certs.selfSignedCert, kPassword},
                          {"certificate of another host", true, certs.otherHostCert, kPassword},
                          {"wrong password", true, "", "wrong-Pa55"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Stop();
        // Lines of the case before would spoil the count of errors below.
        logs.lines.clear();
        // Written anew for each case. The last case fails only if the manager reads the file again
        // and does not keep the password that was there before.
        testsupport::WriteText(dataDir.path + "/mail-password", c.password);
        StartServer(c.starttls, c.cert);
        FeedBackManager* m = FeedBackManager::Instance();
        FeedBackMail* mail = FilledMail();
        // Starts as true, so that only a callback reporting failure can make it false.
        bool done = false, outcome = true;
        ASSERT_TRUE(m->SendMail(mail, [&](bool ok) {
            done = true;
            outcome = ok;
        }));
        RunUntil(done);
        ASSERT_TRUE(done);
        EXPECT_FALSE(outcome);
        EXPECT_FALSE(m->Sending());
        // Still 3 after every case: a send is used up only by a mail that was delivered.
        EXPECT_EQ(m->CurSendTime(), 3);
        EXPECT_EQ(m->Mail(), mail);
        EXPECT_EQ(mail->Body, "The tea pot leaks.");
        size_t errors = 0;
        for (const auto& l : logs.lines) {
            // Checks the password of this case, which is not always `kPassword`.
            EXPECT_EQ(l.text.find(c.password), std::string::npos) << l.text;
            if (l.text.rfind("邮件发送失败！---> ", 0) == 0) ++errors;
        }
        EXPECT_EQ(errors, 1u);
        EXPECT_TRUE(server.Messages().empty());
    }
}

TEST_F(FeedBackManagerTest, AServerThatNeverAnswersFailsWithinTheBoundWhileFramesGoOn) {
    testsupport::SilentServer silent;
    Configure(silent.Port(), 1.0);
    FeedBackManager* m = FeedBackManager::Instance();
    bool done = false, outcome = true;
    const auto start = steady_clock::now();
    ASSERT_TRUE(m->SendMail(FilledMail(), [&](bool ok) {
        done = true;
        outcome = ok;
    }));
    const double longestFrame = RunUntil(done);
    const double took = duration<double>(steady_clock::now() - start).count();
    ASSERT_TRUE(done);
    EXPECT_FALSE(outcome);
    // The configured timeout of 1 s, with 1.5 s to spare for threads and frames.
    EXPECT_LT(took, 1.0 + 1.5);
    EXPECT_LT(longestFrame, 0.05);
    EXPECT_FALSE(m->Sending());
    EXPECT_EQ(m->CurSendTime(), 3);
}

TEST_F(FeedBackManagerTest, DisabledMidSendEndsAsAFailureAtOnce) {
    testsupport::SilentServer silent;
    // The timeout of 30 s is far longer than the test, so the failure can only come from disabling
    // the component.
    Configure(silent.Port(), 30);
    FeedBackManager* m = FeedBackManager::Instance();
    int calls = 0;
    bool outcome = true;
    ASSERT_TRUE(m->SendMail(FilledMail(), [&](bool ok) {
        ++calls;
        outcome = ok;
    }));
    m->SetEnabled(false);
    // No frame has run since the call, so the callback came from within SetEnabled.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(outcome);
    EXPECT_FALSE(m->Sending());
    // The abandoned send must not report a second time when it winds up.
    testsupport::RunFrames(*e, 5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m->CurSendTime(), 3);
}

TEST_F(FeedBackManagerTest, TheDayRefreshRefillsTheSends) {
    // No server listens for this test, since nothing is sent.
    Configure(587);
    save.set_feedbacksendtime(0);
    // The argument is false, so the refill does not depend on it being true.
    GameEvent::Instance()->TriggerEvent(GameEventType::DayRefresh, false);
    EXPECT_EQ(FeedBackManager::Instance()->CurSendTime(), 3);
}

TEST_F(FeedBackManagerTest, ThePasswordComesFromTheDataFolderOrTheEnvironmentOnly) {
    Configure(587);
    FeedBackManager* m = FeedBackManager::Instance();
    EXPECT_TRUE(m->IsConfigured());
    // Nothing is initialised again after the file is gone, so the password is looked up on each
    // call and not remembered.
    std::filesystem::remove(dataDir.path + "/mail-password");
    EXPECT_FALSE(m->IsConfigured());
    EXPECT_FALSE(m->SendMail(FilledMail(), nullptr));
    ::setenv(FeedBackManager::PasswordVariable, "from-the-environment", 1);
    // The variable alone is enough, with no file in the data folder.
    EXPECT_TRUE(m->IsConfigured());
    ::unsetenv(FeedBackManager::PasswordVariable);
}

TEST(MailConfigTest, ReadsTheSettingsAndRefusesWrongKindsAndAPassword) {
    std::string error;
    auto c = MailConfig::FromJson(nlohmann::json::parse(R"({"ToAddress": "a@b.c", "SMTPClientPort": 2525,
        "TimeoutSeconds": 2.5, "CAFile": "/tmp/ca.crt"})"),
                                  &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->ToAddress, "a@b.c");
    EXPECT_EQ(c->SMTPClientPort, 2525);
    EXPECT_DOUBLE_EQ(c->TimeoutSeconds, 2.5);
    EXPECT_EQ(c->CAFile, "/tmp/ca.crt");
    // A field left out keeps its default, which is empty here, and is not an error.
    EXPECT_EQ(c->SMTPClientHost, "");
    struct Case {
        const char* json;
        const char* fault;
    };
    // A bad value yields null and a message naming the field. Unknown names are refused too, so a
    // misspelt setting does not pass unnoticed. The entry with both a wrong kind and a password
    // must report the password, so that check comes first.
    for (const Case& bad : std::initializer_list<Case>{
             {R"({"SMTPClientPort": 0})", "\"SMTPClientPort\" must be a port number"},
             {R"({"SMTPClientPort": "587"})", "field 'SMTPClientPort'"},
             {R"({"TimeoutSeconds": 0})", "\"TimeoutSeconds\""},
             {R"({"ToAddress": 5})", "field 'ToAddress'"},
             {R"({"ToAdress": "a@b.c"})", "field 'ToAdress': no such field"},
             {R"({"ToAddress": 5, "AuthoriztionCode": "x"})", "the password does not belong"},
             {R"([1])", "must be an object"}}) {
        EXPECT_FALSE(MailConfig::FromJson(nlohmann::json::parse(bad.json), &error)) << bad.json;
        EXPECT_NE(error.find(bad.fault), std::string::npos) << bad.json << " -> " << error;
    }
}

}  // namespace
