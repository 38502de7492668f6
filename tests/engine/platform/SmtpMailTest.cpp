/*
 * Sends mail through SmtpClient to small servers running inside the test and checks what arrives,
 * how failures are reported and that the calling thread is never held up. SendAsync either refuses
 * a message at once or starts background work whose result comes through DeliverCompletions, so
 * SendAndWait pumps until the result is there. The fixture shares one set of certificates and
 * starts its server per test, since the certificate decides which case is played.
 */
#include "engine/platform/SmtpMail.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/platform/BackgroundWork.h"
#include "support/SmtpTestServer.h"

namespace {

using namespace std::chrono;
using testsupport::SmtpTestServer;

constexpr const char* kUser = "feedback@chaatara.test";
constexpr const char* kPassword = "s3cret-Pa55";

testsupport::SharedCertificates& Certs() {
    return testsupport::Certificates();
}

// What one send came to. The result stays unset when the message was refused at once or no answer
// came within a minute.
struct Outcome {
    std::optional<engine::MailResult> result;
    double seconds = 0;
    double longestPump = 0;  // the longest DeliverCompletions call, seconds
};

// Pumps completions the way frames do until the send ends (or a minute).
Outcome SendAndWait(engine::SmtpClient& client, engine::MailMessage m, bool* accepted = nullptr) {
    Outcome o;
    std::string error;
    const auto start = steady_clock::now();
    const bool ok = client.SendAsync(
        std::move(m), [&o](const engine::MailResult& r) { o.result = r; }, &error);
    if (accepted) *accepted = ok;
    EXPECT_TRUE(ok) << error;
    if (!ok) return o;
    while (!o.result && steady_clock::now() - start < seconds(60)) {
        // Each delivery is timed on its own; a long one would mean that network work is blocking
        // the pumping thread, which in a game would be a dropped frame.
        const auto t0 = steady_clock::now();
        engine::BackgroundWork::DeliverCompletions();
        o.longestPump = std::max(o.longestPump, duration<double>(steady_clock::now() - t0).count());
        std::this_thread::sleep_for(milliseconds(5));
    }
    o.seconds = duration<double>(steady_clock::now() - start).count();
    return o;
}

engine::MailMessage Message() {
    engine::MailMessage m;
    m.from = kUser;
    m.to = "support@chaatara.test";
    // The bytes beyond ASCII force the subject into the encoded form that the delivery test looks
    // for.
    m.subject =
        "Feedback of [Chaatara] From User [42] "
        "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87";
    m.body = "The tea pot \xE2\x98\x95 leaks.\n\n\n====\nUID: 42\n";
    return m;
}

class SmtpMailTest : public ::testing::Test {
protected:
    // A failure here skips the test body, so no test runs with missing certificates.
    void SetUp() override { ASSERT_TRUE(Certs().ok) << Certs().certs.error; }
    // A server with STARTTLS and this certificate, or without TLS when empty.
    void StartServer(const std::string& cert) {
        SmtpTestServer::Options o;
        o.starttls = !cert.empty();
        o.cert = cert;
        // One key goes with every certificate, so all of them have to be made for that key.
        o.key = Certs().certs.key;
        ASSERT_TRUE(server.Start(o, mailDir.path));
    }
    std::unique_ptr<engine::SmtpClient> Client() {
        // The port is known only once the server runs, so StartServer has to come first. The name
        // matters too: it is what the server's certificate is checked against.
        auto c = std::make_unique<engine::SmtpClient>("localhost", server.Port());
        c->SetCredentials(kUser, kPassword);
        c->SetCaFile(Certs().certs.caFile);
        c->SetTimeoutSeconds(10);
        return c;
    }
    // Declared before the server, so it is destroyed after it and the folder outlives the server
    // that was given it.
    testsupport::ScratchDir mailDir{"chaatara-mail-box"};
    SmtpTestServer server;
};

TEST_F(SmtpMailTest, DeliversOverStartTlsWithAttachmentsInOrderAndTheirTypes) {
    StartServer(Certs().certs.goodCert);
    testsupport::ScratchDir files;
    testsupport::WriteText(files.path + "/a.png", "\x89PNG\r\n\x1a\nfirst");
    testsupport::WriteText(files.path + "/b.jpg", "\xFF\xD8\xFFsecond");
    engine::MailMessage m = Message();
    // Each entry has a name, a type, a file path and inline content; the log has no path and
    // carries its text directly. gone.jpg is never written, so reading it must fail.
    m.attachments = {{"a.png", "image/png", files.path + "/a.png", ""},
                     {"b.jpg", "image/jpeg", files.path + "/b.jpg", ""},
                     {"gone.jpg", "image/jpeg", files.path + "/gone.jpg", ""},
                     {"log.txt", "text/plain; charset=utf-8", "", "line one\nline two\n"}};
    auto client = Client();
    const Outcome o = SendAndWait(*client, m);
    ASSERT_TRUE(o.result);
    ASSERT_TRUE(o.result->ok) << o.result->error;
    // The client is free for another send once the result has been delivered.
    EXPECT_FALSE(client->Busy());
    // The unreadable file was left out; the rest went.
    ASSERT_EQ(o.result->skipped.size(), 1u);
    EXPECT_NE(o.result->skipped[0].find("gone.jpg"), std::string::npos);

    const auto mails = server.Messages();
    ASSERT_EQ(mails.size(), 1u);
    const std::string& raw = mails[0];
    EXPECT_NE(raw.find("Subject: =?UTF-8?B?"), std::string::npos);
    EXPECT_NE(raw.find("From: <feedback@chaatara.test>"), std::string::npos);
    EXPECT_NE(raw.find("To: <support@chaatara.test>"), std::string::npos);
    EXPECT_NE(raw.find("text/plain; charset=utf-8"), std::string::npos);
    // The positions of these marks in the raw mail are compared below to show that the parts keep
    // the order of the list.
    const size_t png = raw.find("Content-Type: image/png");
    const size_t jpg = raw.find("Content-Type: image/jpeg");
    const size_t log = raw.find("filename=\"log.txt\"");
    ASSERT_NE(png, std::string::npos);
    ASSERT_NE(jpg, std::string::npos);
    ASSERT_NE(log, std::string::npos);
    EXPECT_LT(png, jpg);
    EXPECT_LT(jpg, log);
    EXPECT_EQ(raw.find("gone.jpg"), std::string::npos);
    EXPECT_NE(raw.find("filename=\"a.png\""), std::string::npos);
    // The password belongs to the login alone and must not turn up in the mail.
    EXPECT_EQ(raw.find(kPassword), std::string::npos);
    EXPECT_LT(o.longestPump, 0.05);
}

TEST_F(SmtpMailTest, FailsWithoutStartTlsAnUntrustedCertificateAnotherHostOrAWrongPassword) {
    struct Case {
        const char* name;
        std::string cert;  // empty: no STARTTLS
        std::string password;
        // Looked for in the error text. Both certificate cases expect the same code, so it does
        // not tell them apart.
        const char* code;
    };
    const auto& c = Certs().certs;
    const Case cases[] = {
        {"no STARTTLS", "", kPassword, "(64)"},
        {"self-signed", c.selfSignedCert, kPassword, "(60)"},
        {"another host", c.otherHostCert, kPassword, "(60)"},
        {"wrong password", c.goodCert, "not-the-password", "(67)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The certificate is fixed when the server starts, so each case needs a fresh start. The
        // first round stops a server that was never started.
        server.Stop();
        StartServer(k.cert);
        auto client = Client();
        // Replaces the good credentials set by Client; only the last case really differs.
        client->SetCredentials(kUser, k.password);
        const Outcome o = SendAndWait(*client, Message());
        ASSERT_TRUE(o.result);
        EXPECT_FALSE(o.result->ok);
        EXPECT_NE(o.result->error.find(k.code), std::string::npos) << o.result->error;
        EXPECT_EQ(o.result->error.find(kPassword), std::string::npos);
        // A failed send must leave nothing delivered, not even part of a mail.
        EXPECT_TRUE(server.Messages().empty());
        EXPECT_LT(o.longestPump, 0.05);
    }
}

TEST_F(SmtpMailTest, AServerThatNeverAnswersEndsAsATimeoutWithinTheBound) {
    testsupport::SilentServer silent;
    ASSERT_GT(silent.Port(), 0);
    engine::SmtpClient client("127.0.0.1", silent.Port());
    client.SetCredentials(kUser, kPassword);
    client.SetTimeoutSeconds(1.5);
    const Outcome o = SendAndWait(client, Message());
    ASSERT_TRUE(o.result);
    EXPECT_FALSE(o.result->ok);
    EXPECT_TRUE(o.result->timedOut) << o.result->error;
    // The lower bound shows that the client really waited for its 1.5 s limit and did not fail
    // early for another reason; the upper one allows 1.5 s of slack.
    EXPECT_GE(o.seconds, 1.4);
    EXPECT_LT(o.seconds, 1.5 + 1.5);
    EXPECT_LT(o.longestPump, 0.05);
}

TEST_F(SmtpMailTest, ACancelledSendNeverCallsBackAndLeavesNothingRunning) {
    testsupport::SilentServer silent;
    bool called = false;
    {
        engine::SmtpClient client("127.0.0.1", silent.Port());
        // Far longer than the whole test, so the send cannot end by its own timeout and only the
        // destructor can stop it.
        client.SetTimeoutSeconds(30);
        std::string error;
        ASSERT_TRUE(client.SendAsync(
            Message(), [&](const engine::MailResult&) { called = true; }, &error));
        EXPECT_TRUE(client.Busy());
        // One send at a time: the second is refused, and the count of 1 below shows that it
        // started no work.
        EXPECT_FALSE(client.SendAsync(Message(), nullptr, &error));
        EXPECT_EQ(engine::BackgroundWork::PendingCount(), 1);
    }
    // Checked before any pumping, so the destructor itself must have taken the work off the count.
    EXPECT_EQ(engine::BackgroundWork::PendingCount(), 0);
    // Gives a completion that was wrongly kept the time to arrive.
    const auto until = steady_clock::now() + milliseconds(1500);
    while (steady_clock::now() < until) {
        engine::BackgroundWork::DeliverCompletions();
        std::this_thread::sleep_for(milliseconds(10));
    }
    EXPECT_FALSE(called);
}

TEST(SmtpMailRefusals, AddressesAndHeadersThatCouldBendTheMessageAreRefusedBeforeSending) {
    for (const char* good : {"player@example.com", "a.b+c@mail.example.org", "x@localhost"})
        EXPECT_TRUE(engine::SmtpClient::IsSingleAddress(good)) << good;
    // Line breaks could add headers, and commas, semicolons or spaces could add recipients.
    // Display names and quoted forms are refused as well, so only a bare address passes.
    for (const char* bad :
         {"", "player", "@example.com", "player@", "a@b@c", "a@example.com\r\nBcc: b@example.com",
          "a@example.com,b@example.com", "a@example.com b@example.com", "A <a@example.com>", "a@example..com",
          "a@example.com;b@x", "\"a\"@example.com"})
        EXPECT_FALSE(engine::SmtpClient::IsSingleAddress(bad)) << bad;

    // No server is needed, because a refusal comes before any connection; the pending count of 0
    // at the end confirms it.
    engine::SmtpClient client("localhost", 587);
    std::string error;
    engine::MailMessage m = Message();
    m.subject = "Feedback\r\nBcc: someone@example.com";
    EXPECT_FALSE(client.SendAsync(m, nullptr, &error));
    EXPECT_NE(error.find("subject"), std::string::npos);
    // Starts again from a good message, so the recipient is the only thing wrong with it.
    m = Message();
    m.to = "support@chaatara.test\r\nRCPT TO:<x@example.com>";
    EXPECT_FALSE(client.SendAsync(m, nullptr, &error));
    // The message is good here, so the refusal can come only from the slash in the host name.
    engine::SmtpClient badHost("localhost/evil", 587);
    EXPECT_FALSE(badHost.SendAsync(Message(), nullptr, &error));
    EXPECT_EQ(engine::BackgroundWork::PendingCount(), 0);
}

}  // namespace
