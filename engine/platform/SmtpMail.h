#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace BackgroundWork {
class Job;
}

// One attachment of a mail: the bytes of a file read when the mail is sent,
// or bytes given here.
struct MailAttachment {
    std::string fileName;     // the name the receiver sees
    std::string contentType;  // "image/png", "text/plain; charset=utf-8", ...
    std::string path;         // when set, the file read at send time
    std::string data;         // otherwise these bytes
};

// A plain text mail (UTF-8) with attachments. Addresses are single bare
// addresses ("name@host"); header values must be single lines, which
// SmtpClient checks before anything is sent.
struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

// How a send ended.
struct MailResult {
    bool ok = false;
    bool timedOut = false;
    std::string error;  // empty when ok
    // Attachments left out because their file could not be read, one line
    // each ("path: reason"); the mail went without them.
    std::vector<std::string> skipped;
};

// Sends mail over SMTP on the submission port with STARTTLS required: the
// server's certificate and host name are checked against the system's
// certificate store or a given CA file, then the client logs in. Each send
// runs on a worker thread; its completion is delivered on the main thread
// by BackgroundWork::DeliverCompletions. One send at a time. Never traces
// the session (its AUTH line carries the password).
class SmtpClient {
public:
    SmtpClient(std::string host, int port);
    // Cancels a send on its way; its completion is not called.
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    void SetCredentials(std::string user, std::string password);
    // Empty: the system's certificate store.
    void SetCaFile(std::string path);
    // Wall-clock bound of a whole send, connection included.
    void SetTimeoutSeconds(double seconds);

    // False with `error` set when a send is on its way or the message
    // cannot go as it is (an address that is not one address, a header value
    // with a line break, a bad host). Otherwise `onComplete` runs once on the
    // main thread, within the timeout.
    bool SendAsync(MailMessage message, std::function<void(const MailResult&)> onComplete,
                   std::string* error);
    bool Busy() const;
    // Stops the send on its way; its completion is not called.
    void Cancel();

    // One bare address: no spaces, controls, quotes, brackets or separators,
    // exactly one '@' with text on both sides.
    static bool IsSingleAddress(const std::string& address);

private:
    std::string _host;
    int _port;
    std::string _user, _password, _caFile;
    double _timeoutSeconds = 30;
    std::shared_ptr<BackgroundWork::Job> _job;
};

}  // namespace engine
