#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/SmtpMail.h"
#include "framework/FeedBackMail.h"
#include "framework/GameEvent.h"
#include "framework/MailConfig.h"
#include "framework/Singleton.h"

class GameData;

namespace Orlenta {

// Mails the player's feedback to the support mailbox: the question with a
// technical footer, the pictures in order and the recent log as "log.txt",
// at most MaxSendTimePerDay times a day (the sends left live in the save and
// are refilled at each day refresh). The mail settings come from
// MailConfig.asset (or SetConfigOverride); the sending account's password
// only from the file "mail-password" in the persistent data folder or the
// environment variable CHAATARA_SMTP_PASSWORD, and is never logged. One
// send at a time, on a worker thread; its completion, and every change of
// Sending, the save and the callback, happen on the main thread.
class FeedBackManager : public SingletonMono<FeedBackManager> {
public:
    static constexpr const char* PasswordFileName = "mail-password";
    static constexpr const char* PasswordVariable = "CHAATARA_SMTP_PASSWORD";

    std::string ToAddress;
    std::string FromAddress;
    std::string SMTPClientHost;
    int32_t SMTPClientPort = 587;
    std::string CAFile;
    double TimeoutSeconds = 30;
    int32_t MaxSendTimePerDay = 3;

    // Where the save data is; the game registers it at boot (an empty
    // function clears it). Without it the sends left read 0.
    static void SetSaveDataSource(std::function<::GameData*()> source);
    // Mail settings used instead of the asset's (the headless runner's
    // --mail-config); none clears the override. Takes effect at Init.
    static void SetConfigOverride(std::shared_ptr<MailConfig> config);

    void OnCreate() override {}
    void OnDisable() override;
    void OnDestroy() override;

    // Reads the mail settings and the password and follows DayRefresh. Runs
    // once; later calls only read the settings again.
    void Init() override;
    void OnDayRefresh(bool newWeek);

    // The feedback being written; a new empty one when there is none.
    FeedBackMail* Mail();
    // True when the message was handed to the SMTP client; `callBack` then
    // runs once with the outcome. False, without a call, when a send is on its
    // way, no send is left today, the record lacks a question or an address,
    // the player's address is not one address, or feedback is not set up.
    bool SendMail(FeedBackMail* feedBackMail, std::function<void(bool)> callBack);
    bool Sending() const { return _sending; }
    // The sends left today (the save's FeedbackSendTime).
    int32_t CurSendTime() const;
    void SetCurSendTime(int32_t value);
    // The mailbox, the sending account, the host and the password are all there.
    bool IsConfigured();
    // One bare address ("name@host"), nothing around it.
    static bool IsOneAddress(const std::string& address);

    // The message SendMail would send for `mail` (tests); none, with an error
    // line, when the player's address is not one address.
    std::unique_ptr<engine::MailMessage> BuildMessage(const FeedBackMail& mail);

private:
    void ApplyConfig();
    void LoadPassword();
    // `text` with the password, wherever it appears, replaced by asterisks.
    std::string Scrub(std::string text) const;
    void SmtpClientSendCompleted(const engine::MailResult& result, const std::function<void(bool)>& callBack);

    std::string AuthoriztionCode;
    std::unique_ptr<FeedBackMail> _mail;
    bool _sending = false;
    bool _initialized = false;
    EventSubscription _dayRefresh;
    std::unique_ptr<engine::MailMessage> _curMailMessage;
    std::unique_ptr<engine::SmtpClient> _smtpClient;
    std::function<void(bool)> _pendingCallBack;

    static inline std::function<::GameData*()> s_saveData;
    static inline std::shared_ptr<MailConfig> s_configOverride;
};

}  // namespace Orlenta
