// The feedback form end to end through the headless runner, against a real
// SMTP server started here (aiosmtpd with STARTTLS and AUTH on 127.0.0.1,
// certificates from a throwaway CA): settings -> contact -> typing -> two
// pictures from a pictures folder -> send -> the server has the message; the
// sends left survive a restart, the fourth send of a day is refused and the
// next day gives three again; a failed send is shown, keeps what was typed,
// and the password is on no line the game printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SimRun.h"
#include "support/SmtpTestServer.h"

namespace {

using e2e::Dumped;
using e2e::RunSim;

// The server's login and the mail-password file both take this value, and Sim searches the game's
// output for it. It must therefore be text the game would not print for any other reason.
constexpr const char* kPassword = "s3cret-Pa55";
// The default clock of each run. Two runs on this same day share one count of sends, so a test
// that wants a new day has to pass a later clock itself.
constexpr const char* kDay = "2027-03-01T10:00:00";

// Each test gets its own data folder, mailbox folder and server, since gtest builds the fixture
// anew. Within one test all runs share the data folder, so a second call of Sim acts as a restart
// of the game with the save the first one left.
class FeedbackE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::Certificates().ok) << testsupport::Certificates().certs.error;
        testsupport::SmtpTestServer::Options o;
        o.cert = testsupport::Certificates().certs.goodCert;
        o.key = testsupport::Certificates().certs.key;
        o.password = kPassword;
        // The server has to be up before mail.json is written, because the port that goes into the
        // file is asked from the running server.
        ASSERT_TRUE(server.Start(o, box.path));
        testsupport::WriteText(data.path + "/mail.json",
                               "{\"ToAddress\": \"support@chaatara.test\", \"FromAddress\": \"" + o.user +
                                   "\", \"SMTPClientHost\": \"localhost\", \"SMTPClientPort\": " +
                                   std::to_string(server.Port()) + ", \"CAFile\": \"" +
                                   testsupport::Certificates().certs.caFile + "\", \"TimeoutSeconds\": 10}");
        // The file ends in a newline that the server's password lacks, so the sends that succeed
        // also show that the line end is not taken as part of the password.
        testsupport::WriteText(data.path + "/mail-password", std::string(kPassword) + "\n");
        // Two pictures, and a file that only looks like one by its name.
        const std::string pics = data.path + "/pics";
        // The commands are chained with &&, so a folder that cannot be made or a picture that
        // cannot be drawn gives a nonzero status and stops the test here, not later in the
        // chooser.
        ASSERT_EQ(
            std::system(("mkdir -p '" + pics +
                         "' && /usr/bin/convert -size 800x600 gradient:'#F2A516'-'#B23A1A' '" + pics +
                         "/b-stall.jpg' && /usr/bin/convert -size 600x900 gradient:'#FFF2D6'-'#17706B' '" +
                         pics + "/c-truck.png'")
                            .c_str()),
            0);
        // The prefixes a-, b- and c- fix the places in the chooser: this file is Pic0, b-stall.jpg
        // is Pic1 and c-truck.png is Pic2. A file added with an earlier name would shift the taps
        // in OpenTypeAttach.
        testsupport::WriteText(pics + "/a-notes.png", "not a picture");
    }

    std::string Sim(const std::string& args, const std::string& clock = kDay) {
        const e2e::SimRun run =
            RunSim("--data-dir " + data.path + " --no-log-file --mail-config " + data.path +
                   "/mail.json --pictures-dir " + data.path + "/pics --clock " + clock + " " + args);
        // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that
        // return void.
        EXPECT_EQ(run.exitCode, 0) << run.out;
        // The message leaves out the run's output, which would otherwise copy the password into
        // the test's log.
        EXPECT_EQ(run.out.find(kPassword), std::string::npos) << "the password was printed";
        return run.out;
    }

    // Taps from the main screen to the feedback form, then types and attaches.
    static std::string OpenTypeAttach(const std::string& address, const std::string& question) {
        // With @0 each step is due at once and waits for its view, so the order of the options is
        // the order of the steps. Pic1 fills Doc0. Pic0 is then refused for Doc1 and the chooser
        // stays open, which is why Pic2 follows without a second tap on Doc1. The question stands
        // in single quotes for its spaces, so it must hold no single quote, and the address no
        // spaces.
        return "--tap-button MainView/BtnSetting@0 --tap-button SettingView/BtnContact@0"
               " --type FeedbackView/InputEmail=" +
               address + "@0 --type 'FeedbackView/InputQuestion=" + question +
               "@0' --tap-button FeedbackView/Doc0@0 --tap-button ImagePickerWindow/Pic1@0"
               " --tap-button FeedbackView/Doc1@0 --tap-button ImagePickerWindow/Pic0@0"
               " --tap-button ImagePickerWindow/Pic2@0";
    }

    // Both folders are declared before the server and so are destroyed after it; its mailbox
    // folder is still there while it shuts down.
    testsupport::ScratchDir data{"chaatara-e2e-mail"};
    testsupport::ScratchDir box{"chaatara-e2e-box"};
    testsupport::SmtpTestServer server;
};

TEST_F(FeedbackE2ETest, TheFormMailsTheQuestionWithTwoPicturesAndTheSendsLeftSurviveARestart) {
    // The dump at 9 is listed before the tap on send at 9, so it shows the filled form with all
    // three sends left; the one at 11.5 shows the form after the send.
    const std::string out = Sim("--seconds 14 " + OpenTypeAttach("player@example.com", "The tea pot leaks.") +
                                " --dump-node FeedbackView/Panel@9 --tap-button FeedbackView/BtnSend@9"
                                " --dump-node FeedbackView/Panel@11.5 --tap-button FeedbackView/BtnClose@12");
    // The file that is no picture was refused in the chooser.
    EXPECT_NE(out.find("图片不可用 ---> 【" + data.path + "/pics/a-notes.png】"), std::string::npos);
    EXPECT_EQ(Dumped(out, 9, "FeedbackView/Panel/InputEmail/Text", "label"), "player@example.com");
    // A slot that holds a picture shows Del, an empty one shows Add: here Doc1 is filled and Doc2
    // is still free.
    EXPECT_EQ(Dumped(out, 9, "FeedbackView/Panel/ComDoc/Doc1/Del", "image"), "1");
    EXPECT_EQ(Dumped(out, 9, "FeedbackView/Panel/ComDoc/Doc2/Add", "image"), "1");
    EXPECT_EQ(Dumped(out, 9, "FeedbackView/Panel/SendsLeft", "label"), "Sends left today: 3");
    EXPECT_EQ(Dumped(out, 11.5, "FeedbackView/Panel/Message", "label"),
              "Thank you! Your feedback has been sent.");
    EXPECT_EQ(Dumped(out, 11.5, "FeedbackView/Panel/SendsLeft", "label"), "Sends left today: 2");
    EXPECT_EQ(Dumped(out, 11.5, "FeedbackView/Panel/InputEmail/Text", "label"), "");

    const auto mails = server.Messages();
    ASSERT_EQ(mails.size(), 1u);
    const std::string& raw = mails[0];
    EXPECT_NE(raw.find("Subject: Feedback of [Chaatara] From User ["), std::string::npos);
    EXPECT_NE(raw.find("User_Email: player@example.com"), std::string::npos);
    EXPECT_NE(raw.find("Language: en"), std::string::npos);
    // Name and type are matched as one string across the line break, so a right type on the wrong
    // attachment does not pass.
    const size_t jpg = raw.find("filename=\"b-stall.jpg\"\r\nContent-Type: image/jpeg");
    const size_t png = raw.find("filename=\"c-truck.png\"\r\nContent-Type: image/png");
    const size_t log = raw.find("filename=\"log.txt\"");
    ASSERT_NE(jpg, std::string::npos);
    ASSERT_NE(png, std::string::npos);
    ASSERT_NE(log, std::string::npos);
    EXPECT_LT(jpg, png);
    EXPECT_LT(png, log);
    EXPECT_EQ(raw.find("a-notes.png"), std::string::npos);

    // A restart: the save holds the sends left, and the form is empty again.
    const std::string again =
        Sim("--seconds 6 --open-view FeedbackView@4 --dump-node FeedbackView/Panel@5.5");
    // The default of -1 keeps a save without the key from passing; 2 is the three sends of a day
    // less the one made above.
    EXPECT_EQ(e2e::LoadedSave(again).value("FeedbackSendTime", -1), 2);
    EXPECT_EQ(Dumped(again, 5.5, "FeedbackView/Panel/SendsLeft", "label"), "Sends left today: 2");
    EXPECT_EQ(Dumped(again, 5.5, "FeedbackView/Panel/ComDoc/Doc0/Add", "image"), "1");
}

TEST_F(FeedbackE2ETest, TheFourthSendOfADayIsRefusedAndTheNextDayGivesThreeAgain) {
    std::string args =
        "--seconds 30 --tap-button MainView/BtnSetting@0 --tap-button SettingView/BtnContact@0";
    // Rounds start at 6, 11, 16 and 21 s and are dumped 3 s later, at 9, 14, 19 and 24. The dump
    // at 19 thus follows the third send and the one at 24 the refused fourth. Both fields are
    // typed anew each round, since a send that succeeds empties the form.
    for (int i = 0; i < 4; ++i) {
        const std::string at = std::to_string(6 + 5 * i);
        args += " --type FeedbackView/InputEmail=player" + std::to_string(i) + "@example.com@" + at +
                " --type FeedbackView/InputQuestion=Question" + std::to_string(i) + "@" + at +
                " --tap-button FeedbackView/BtnSend@" + at + " --dump-node FeedbackView/Panel@" +
                std::to_string(9 + 5 * i);
    }
    const std::string out = Sim(args);
    EXPECT_EQ(Dumped(out, 19, "FeedbackView/Panel/SendsLeft", "label"), "Sends left today: 0");
    EXPECT_EQ(Dumped(out, 24, "FeedbackView/Panel/Message", "label"),
              "You have used today's feedback sends. Please try again tomorrow.");
    // What was typed for the refused send stays in the form.
    EXPECT_EQ(Dumped(out, 24, "FeedbackView/Panel/InputQuestion/Text", "label"), "Question3");
    EXPECT_EQ(server.Messages().size(), 3u);

    // Same data folder, so the save loaded here has no sends left; only the clock has moved on by
    // a day.
    const std::string nextDay =
        Sim("--seconds 6 --open-view FeedbackView@4 --dump-node FeedbackView/Panel/SendsLeft@5.5",
            "2027-03-02T10:00:00");
    EXPECT_EQ(Dumped(nextDay, 5.5, "FeedbackView/Panel/SendsLeft", "label"), "Sends left today: 3");
}

TEST_F(FeedbackE2ETest, AFailedSendIsShownKeepsWhatWasTypedAndNeverPrintsThePassword) {
    // This replaces the password SetUp wrote, while the server still expects kPassword, so the
    // login fails although the rest of the settings are right.
    testsupport::WriteText(data.path + "/mail-password", "not-the-Pa55word\n");
    // After the failure: a tap clears the second picture, and the form, closed
    // and opened again, still holds the rest.
    const std::string out = Sim("--seconds 16 " + OpenTypeAttach("player@example.com", "Lost coins.") +
                                " --tap-button FeedbackView/BtnSend@8 --dump-node FeedbackView/Panel@11"
                                " --tap-button FeedbackView/Doc1@11.5 --tap-button FeedbackView/BtnClose@12"
                                " --tap-button SettingView/BtnContact@13 --dump-node FeedbackView/Panel@15");
    // Sim looks for kPassword only, so the password this run really used needs its own check.
    EXPECT_EQ(out.find("not-the-Pa55word"), std::string::npos);
    EXPECT_NE(out.find("邮件发送失败！---> (67)"), std::string::npos) << out;
    EXPECT_EQ(Dumped(out, 11, "FeedbackView/Panel/Message", "label"),
              "Could not send your feedback. Please try again.");
    EXPECT_EQ(Dumped(out, 11, "FeedbackView/Panel/InputQuestion/Text", "label"), "Lost coins.");
    EXPECT_EQ(Dumped(out, 11, "FeedbackView/Panel/ComDoc/Doc1/Del", "image"), "1");
    // A failed send is not counted: the day still has three.
    EXPECT_EQ(Dumped(out, 11, "FeedbackView/Panel/SendsLeft", "label"), "Sends left today: 3");
    EXPECT_EQ(Dumped(out, 11, "FeedbackView/Panel/BtnSend", "interactable"), "1");
    EXPECT_EQ(Dumped(out, 15, "FeedbackView/Panel/InputQuestion/Text", "label"), "Lost coins.");
    EXPECT_EQ(Dumped(out, 15, "FeedbackView/Panel/InputEmail/Text", "label"), "player@example.com");
    EXPECT_EQ(Dumped(out, 15, "FeedbackView/Panel/ComDoc/Doc0/Del", "image"), "1");
    EXPECT_EQ(Dumped(out, 15, "FeedbackView/Panel/ComDoc/Doc1/Add", "image"), "1");
    EXPECT_TRUE(server.Messages().empty());
}

TEST_F(FeedbackE2ETest, WithoutAPasswordTheFormSaysFeedbackIsNotSetUpAndTheSendButtonStaysOff) {
    // Only the password goes; mail.json stays, so its absence alone must turn the form off.
    std::filesystem::remove(data.path + "/mail-password");
    const std::string out = Sim("--seconds 7 --open-view FeedbackView@4 --dump-node FeedbackView/Panel@6");
    EXPECT_EQ(Dumped(out, 6, "FeedbackView/Panel/Message", "label"),
              "Feedback is not set up in this version of the game.");
    EXPECT_EQ(Dumped(out, 6, "FeedbackView/Panel/BtnSend", "interactable"), "0");
}

}  // namespace
