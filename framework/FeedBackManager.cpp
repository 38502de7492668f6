/*
 * Sends a player's feedback as a mail over SMTP, with pictures and the log attached, and limits
 * how many go out a day. Init reads the settings and password and listens for the day change that
 * refills the count. SendMail checks the draft, builds the message and starts an asynchronous
 * send; the result goes through SmtpClientSendCompleted, also when the component is disabled
 * meanwhile. _sending lets only one send run at a time. The remaining count lives in the save
 * data, reached through the function given to SetSaveDataSource.
 */
#include "framework/FeedBackManager.h"

#include <cstdlib>

#include "GameModel.pb.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Pictures.h"
#include "engine/platform/SmtpMail.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/LanguageUtility.h"
#include "framework/ResourceManager.h"

namespace Orlenta {

namespace {

// A value for a header or one footer line: control characters (line breaks
// above all) are dropped.
std::string OneLine(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text, would
    // otherwise be negative and get dropped.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

std::string TrimmedPassword(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

}  // namespace

void FeedBackManager::SetSaveDataSource(std::function<::GameData*()> source) {
    s_saveData = std::move(source);
}

void FeedBackManager::SetConfigOverride(std::shared_ptr<MailConfig> config) {
    s_configOverride = std::move(config);
}

bool FeedBackManager::IsOneAddress(const std::string& address) {
    return engine::SmtpClient::IsSingleAddress(address);
}

void FeedBackManager::Init() {
    ApplyConfig();
    LoadPassword();
    // Settings and password are reread on each call, but the listener is added only once until
    // OnDestroy.
    if (_initialized) return;
    _initialized = true;
    _dayRefresh =
        GameEvent::Instance()->Listen<GameEventType::DayRefresh>(this, &FeedBackManager::OnDayRefresh);
}

void FeedBackManager::ApplyConfig() {
    std::shared_ptr<MailConfig> config = s_configOverride;
    if (!config) {
        config = ResourceManager::Instance()->LoadAsset<MailConfig>(MailConfig::ConfigPath);
        if (!config) {
            GameLogger::LogError("邮件设置不存在 ---> " + MailConfig::ConfigPath);
            return;
        }
    }
    ToAddress = config->ToAddress;
    FromAddress = config->FromAddress;
    SMTPClientHost = config->SMTPClientHost;
    SMTPClientPort = config->SMTPClientPort;
    CAFile = config->CAFile;
    TimeoutSeconds = config->TimeoutSeconds;
    // A client made for other settings is not reused.
    if (!_sending) _smtpClient.reset();
}

// Cleared first, so a password taken away since the last call does not linger. The file wins; the
// environment variable is read only when the file gives nothing or holds only blanks.
void FeedBackManager::LoadPassword() {
    AuthoriztionCode.clear();
    const std::string file = engine::Files::Join(engine::AppInfo::PersistentDataPath(), PasswordFileName);
    if (auto text = engine::Files::ReadAll(file)) AuthoriztionCode = TrimmedPassword(std::move(*text));
    if (AuthoriztionCode.empty())
        if (const char* env = std::getenv(PasswordVariable)) AuthoriztionCode = TrimmedPassword(env);
}

bool FeedBackManager::IsConfigured() {
    LoadPassword();
    return !ToAddress.empty() && !FromAddress.empty() && !SMTPClientHost.empty() && !AuthoriztionCode.empty();
}

std::string FeedBackManager::Scrub(std::string text) const {
    if (AuthoriztionCode.empty()) return text;
    // The search resumes after the six characters put in, so the replacement is not searched
    // again: with the password "ab", "xab" matches at 1 and the search goes on from 7. An empty
    // password would match everywhere and never end the loop, hence the test above.
    for (size_t at = text.find(AuthoriztionCode); at != std::string::npos;
         at = text.find(AuthoriztionCode, at + 6))
        text.replace(at, AuthoriztionCode.size(), "******");
    return text;
}

void FeedBackManager::OnDayRefresh(bool) {
    SetCurSendTime(MaxSendTimePerDay);
}

// The sends still left today, not those made. With no save data it is 0, which makes SendMail
// refuse.
int32_t FeedBackManager::CurSendTime() const {
    ::GameData* data = s_saveData ? s_saveData() : nullptr;
    return data ? data->feedbacksendtime() : 0;
}

void FeedBackManager::SetCurSendTime(int32_t value) {
    if (::GameData* data = s_saveData ? s_saveData() : nullptr) data->set_feedbacksendtime(value);
}

FeedBackMail* FeedBackManager::Mail() {
    if (!_mail) _mail = std::make_unique<FeedBackMail>();
    return _mail.get();
}

std::unique_ptr<engine::MailMessage> FeedBackManager::BuildMessage(const FeedBackMail& mail) {
    if (!IsOneAddress(mail.UserAddress)) {
        GameLogger::LogError("邮件发送失败！---> 玩家邮箱不是一个有效地址");
        return nullptr;
    }
    std::string uid;
    if (::GameData* data = s_saveData ? s_saveData() : nullptr; data && data->has_userdata())
        uid = OneLine(data->userdata().uid());
    auto m = std::make_unique<engine::MailMessage>();
    m->from = FromAddress;
    m->to = ToAddress;
    m->subject = OneLine("Feedback of [" + engine::AppInfo::ProductName() + "] From User [" + uid + "]");
    m->body = mail.Body;
    m->body += "\n\n\n";
    m->body += "====================================================\n";
    m->body += "Platform: " + OneLine(engine::AppInfo::Platform()) + "\n";
    m->body += "App_Version: " + OneLine(engine::AppInfo::Version()) + "\n";
    m->body += "Language: " + std::string(LanguageName(LanguageUtility::CurrentLanguage())) + "\n";
    m->body += "Device: " + OneLine(engine::AppInfo::DeviceModel()) + "\n";
    m->body += "UID: " + uid + "\n";
    m->body += "User_Email: " + mail.UserAddress + "\n";
    // A picture that fails the check is logged and left out; the mail still goes with the others.
    for (const std::string& path : mail.Attachment) {
        if (path.empty()) continue;
        std::string why;
        const std::string type = engine::Pictures::Check(path, &why);
        if (type.empty()) {
            GameLogger::LogError("邮件附件已跳过 ---> 【" + path + "】" + why);
            continue;
        }
        m->attachments.push_back({path, type, path, {}});
    }
    // The log text is copied into the message, so lines logged during the send do not alter it.
    m->attachments.push_back(
        {"log.txt", "text/plain; charset=utf-8", {}, std::string(GameLogger::LogCacheView())});
    return m;
}

// The callback runs only after a return of true. A false return means that nothing was started,
// and the caller must deal with it there.
bool FeedBackManager::SendMail(FeedBackMail* feedBackMail, std::function<void(bool)> callBack) {
    if (_sending) return false;
    if (!feedBackMail || CurSendTime() <= 0 || feedBackMail->Body.empty() ||
        feedBackMail->UserAddress.empty() || ToAddress.empty() || FromAddress.empty())
        return false;
    LoadPassword();
    if (AuthoriztionCode.empty() || SMTPClientHost.empty()) {
        GameLogger::LogError("邮件发送失败！---> 反馈邮件未设置（缺少主机或密码）");
        return false;
    }
    auto message = BuildMessage(*feedBackMail);
    if (!message) return false;
    if (!_smtpClient) _smtpClient = std::make_unique<engine::SmtpClient>(SMTPClientHost, SMTPClientPort);
    _smtpClient->SetCredentials(FromAddress, AuthoriztionCode);
    _smtpClient->SetCaFile(CAFile);
    _smtpClient->SetTimeoutSeconds(TimeoutSeconds);
    _curMailMessage = std::make_unique<engine::MailMessage>(*message);
    std::string error;
    // The client belongs to this component and drops the completion when it
    // goes, so `this` is alive whenever the completion runs.
    const bool started = _smtpClient->SendAsync(
        std::move(*message),
        [this](const engine::MailResult& result) {
            // Moved out and cleared before the call, so a callback that starts another send stores
            // its own in an empty member and keeps it.
            auto pending = std::move(_pendingCallBack);
            _pendingCallBack = nullptr;
            SmtpClientSendCompleted(result, pending);
        },
        &error);
    if (!started) {
        _curMailMessage.reset();
        GameLogger::LogError("邮件发送失败！---> " + Scrub(error));
        return false;
    }
    // Set only once the send has started, so a failed start leaves no stale callback and does not
    // block the next try.
    _pendingCallBack = std::move(callBack);
    _sending = true;
    return true;
}

void FeedBackManager::SmtpClientSendCompleted(const engine::MailResult& result,
                                              const std::function<void(bool)>& callBack) {
    // Cleared before the callback runs, so that it may call SendMail again.
    _sending = false;
    _curMailMessage.reset();
    for (const std::string& skipped : result.skipped)
        GameLogger::LogError("邮件附件已跳过 ---> " + Scrub(skipped));
    bool outcome = false;
    if (!result.ok) {
        GameLogger::LogError("邮件发送失败！---> " + Scrub(result.error));
    } else {
        // Only a mail that was sent uses up the count and ends the draft; pointers from Mail() are
        // invalid from here. After a failure the draft stays for another try.
        _mail.reset();
        SetCurSendTime(CurSendTime() - 1);
        GameLogger::Log("邮件发送结束！");
        outcome = true;
    }
    if (callBack) callBack(outcome);
}

void FeedBackManager::OnDisable() {
    // A send on its way ends here as a failure: nothing is left waiting.
    _smtpClient.reset();
    // The destroyed client drops its completion, so the callback gets its false from here instead.
    if (_sending) {
        engine::MailResult cancelled;
        cancelled.error = "发送被取消";
        auto callBack = std::move(_pendingCallBack);
        _pendingCallBack = nullptr;
        SmtpClientSendCompleted(cancelled, callBack);
    }
}

void FeedBackManager::OnDestroy() {
    _dayRefresh.End();
    // Lets a later Init listen again, now that the listener has ended.
    _initialized = false;
    SingletonMono<FeedBackManager>::OnDestroy();
}

}  // namespace Orlenta
