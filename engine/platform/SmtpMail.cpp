/*
 * Sends mail over SMTP with libcurl on a worker, one at a time per client. SendAsync checks the
 * settings and the message, then copies them into a SendState shared by the worker and the
 * completion callback. RunSend builds the headers and MIME parts from that state, blocks in the
 * transfer and fills in the result, which the callback passes on unless the job ran overdue.
 * Cancellation reaches a running transfer through an atomic flag that libcurl's progress callback
 * polls.
 */
#include "engine/platform/SmtpMail.h"

#include <curl/curl.h>

#include <atomic>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/platform/BackgroundWork.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// libcurl's global setup must come before its other calls; call_once makes clients on several
// threads share one run of it.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A line break inside a header value would start a new header. Bytes from 0x80 up pass, so UTF-8
// subjects are accepted.
bool HasLineBreakOrControl(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

std::string Base64(std::string_view in) {
    static constexpr char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((in.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        // Packs three bytes into 24 bits and reads them as four 6-bit indexes: "Man" becomes
        // "TWFu".
        const uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    // One byte left gives two characters and "==" ("M" becomes "TQ=="); two bytes give three
    // characters and one "=".
    if (i < in.size()) {
        uint32_t v = uint8_t(in[i]) << 16;
        if (i + 1 < in.size()) v |= uint8_t(in[i + 1]) << 8;
        out += table[v >> 18];
        out += table[(v >> 12) & 63];
        out += i + 1 < in.size() ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// A header value as it goes on the wire: as it is when it is plain ASCII,
// otherwise as UTF-8 encoded words, each cut at a character boundary.
std::string EncodeHeaderValue(const std::string& value) {
    if (IsAscii(value)) return value;
    std::string out;
    size_t pos = 0;
    while (pos < value.size()) {
        // 45 bytes become 60 Base64 characters, 72 with the 12 around them, under the 75 allowed
        // for an encoded word. The end then moves back off continuation bytes: a two-byte
        // character starting at byte 44 goes whole into the next word.
        size_t end = std::min(value.size(), pos + 45);
        while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
        // Mail readers drop the space between neighbouring encoded words, so the pieces join
        // without a gap.
        if (!out.empty()) out += ' ';
        out += "=?UTF-8?B?" + Base64(std::string_view(value).substr(pos, end - pos)) + "?=";
        pos = end;
    }
    return out;
}

// The last part of a path, with anything that could bend a header (controls,
// quotes, backslashes, non-ASCII) replaced by '_'.
std::string SafeFileName(const std::string& name) {
    // Both kinds of slash count as separators, so "C:\a\b.png" gives "b.png".
    std::string base =
        name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    for (char& c : base) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\' || c == ';') c = '_';
    }
    // A path that ends in a slash leaves nothing, and the part still needs a name.
    return base.empty() ? std::string("attachment") : base;
}

// The day and month names are fixed English, as mail headers require, whatever the locale.
std::string DateHeader() {
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    // Fills a local struct rather than a shared static one, since this runs on worker threads. UTC
    // matches the "+0000" written below.
    gmtime_r(&now, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", days[tm.tm_wday],
                  tm.tm_mday, months[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string MessageIdHeader(const std::string& from) {
    // Tells apart mails sent within the same second; atomic because workers of several clients may
    // use it at once.
    static std::atomic<unsigned> counter{0};
    const std::string domain = from.substr(from.find('@') + 1);
    return "Message-ID: <" + std::to_string(std::time(nullptr)) + "." + std::to_string(++counter) + "@" +
           domain + ">";
}

// The host is pasted into a URL, so characters such as '/', '@' or '?' that would change its
// meaning are refused. The colon is let through for IPv6 addresses.
bool IsSafeHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':')) return false;
    return true;
}

// Held by shared_ptr in both the worker and the completion callback, so it outlives the client if
// need be.
struct SendState {
    std::string url, user, password, caFile;
    long timeoutMs = 30000;
    MailMessage message;
    MailResult result;  // written by the worker, read after it finished
};

// A nonzero answer makes libcurl abort the transfer, and curl_easy_perform then returns an error.
int AbortWhenCancelled(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

void RunSend(SendState& s, const std::atomic<bool>& cancelled) {
    // Frees everything on each return path. libcurl does not copy the lists, so they must live
    // until the transfer ends.
    struct Cleanup {
        CURL* curl = nullptr;
        curl_mime* mime = nullptr;
        curl_slist* rcpt = nullptr;
        curl_slist* headers = nullptr;
        ~Cleanup() {
            curl_slist_free_all(headers);
            curl_slist_free_all(rcpt);
            curl_mime_free(mime);
            if (curl) curl_easy_cleanup(curl);
        }
    } c;
    c.curl = curl_easy_init();
    if (!c.curl) {
        s.result.error = "curl_easy_init failed";
        return;
    }
    CURL* curl = c.curl;
    char errbuf[CURL_ERROR_SIZE] = {};
    const MailMessage& m = s.message;

    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name; the option above checks its
    // chain.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, s.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, s.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, s.password.c_str());
    // Keeps libcurl from using signals for timeouts, which do not work well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, s.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, s.timeoutMs);
    // Progress calls are off by default; without this AbortWhenCancelled would never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancelled));
    // These are the envelope addresses the server delivers by; the From and To headers below are
    // only what the reader sees.
    const std::string mailFrom = "<" + m.from + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
    c.rcpt = curl_slist_append(nullptr, ("<" + m.to + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, c.rcpt);

    // The addresses and subject go in without further checks here, because SendAsync has already
    // refused line breaks in them.
    for (const std::string& h : {DateHeader(), "From: <" + m.from + ">", "To: <" + m.to + ">",
                                 "Subject: " + EncodeHeaderValue(m.subject), MessageIdHeader(m.from)})
        c.headers = curl_slist_append(c.headers, h.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, c.headers);

    c.mime = curl_mime_init(curl);
    // Text lines end in CRLF on the wire, whatever the body holds.
    std::string body;
    body.reserve(m.body.size() + m.body.size() / 32);
    for (size_t i = 0; i < m.body.size(); ++i) {
        // Adds a '\r' only where it is missing: "a\nb" becomes "a\r\nb", while "a\r\nb" stays as
        // it is.
        if (m.body[i] == '\n' && (i == 0 || m.body[i - 1] != '\r')) body += '\r';
        body += m.body[i];
    }
    curl_mimepart* text = curl_mime_addpart(c.mime);
    // libcurl copies the bytes here, so the buffers of the loop below may go out of scope before
    // the transfer.
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const MailAttachment& a : m.attachments) {
        std::string bytes = a.data;
        // A path wins over data given in memory, and its file is read only now, on the worker.
        if (!a.path.empty()) {
            auto read = Files::ReadAll(a.path);
            if (!read) {
                // An unreadable file does not stop the mail: it goes out without that part, and
                // skipped can hold entries even when ok is true.
                s.result.skipped.push_back(a.path + ": the file cannot be read");
                continue;
            }
            bytes = std::move(*read);
        }
        curl_mimepart* part = curl_mime_addpart(c.mime);
        curl_mime_data(part, bytes.data(), bytes.size());
        curl_mime_type(part, a.contentType.c_str());
        curl_mime_filename(part, SafeFileName(a.fileName).c_str());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, c.mime);

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        s.result.ok = true;
        return;
    }
    s.result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    s.result.error = "(" + std::to_string(static_cast<int>(code)) + ") " + curl_easy_strerror(code);
    if (errbuf[0]) s.result.error += ": " + std::string(errbuf);
    // Trims line ends from libcurl's text so that the error stays on one line.
    while (!s.result.error.empty() && (s.result.error.back() == '\n' || s.result.error.back() == '\r'))
        s.result.error.pop_back();
}

}  // namespace

// Refuses separators, brackets and quotes, which could add a second address or close the "<...>"
// that RunSend puts around this one.
bool SmtpClient::IsSingleAddress(const std::string& address) {
    if (address.empty() || address.size() > 254) return false;
    size_t at = std::string::npos;
    for (size_t i = 0; i < address.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (c <= 0x20 || c == 0x7F) return false;
        switch (c) {
            case ',':
            case ';':
            case '<':
            case '>':
            case '(':
            case ')':
            case '"':
            case '[':
            case ']':
            case '\\':
            case ':':
                return false;
            case '@':
                if (at != std::string::npos) return false;
                at = i;
                break;
            default:
                break;
        }
    }
    // Needs text on both sides of the '@', which also keeps front() and back() below off an empty
    // string.
    if (at == std::string::npos || at == 0 || at + 1 == address.size()) return false;
    const std::string domain = address.substr(at + 1);
    return domain.front() != '.' && domain.back() != '.' && domain.find("..") == std::string::npos;
}

SmtpClient::SmtpClient(std::string host, int port) : _host(std::move(host)), _port(port) {}

SmtpClient::~SmtpClient() {
    Cancel();
}

void SmtpClient::SetCredentials(std::string user, std::string password) {
    _user = std::move(user);
    _password = std::move(password);
}

void SmtpClient::SetCaFile(std::string path) {
    _caFile = std::move(path);
}

void SmtpClient::SetTimeoutSeconds(double seconds) {
    _timeoutSeconds = seconds;
}

bool SmtpClient::Busy() const {
    return _job && _job->Pending();
}

void SmtpClient::Cancel() {
    if (_job) _job->Cancel();
    // Letting go of the job makes Busy() false at once, so a new mail can start; the old worker
    // keeps its own SendState.
    _job.reset();
}

bool SmtpClient::SendAsync(MailMessage message, std::function<void(const MailResult&)> onComplete,
                           std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // Comes first, so a refused call leaves the mail under way untouched.
    if (Busy()) return fail("a mail is already on its way");
    if (!IsSafeHost(_host)) return fail("the SMTP host is not a host name");
    if (_port <= 0 || _port > 65535) return fail("the SMTP port is out of range");
    if (!IsSingleAddress(message.from)) return fail("the sender is not one address");
    if (!IsSingleAddress(message.to)) return fail("the receiver is not one address");
    if (HasLineBreakOrControl(message.subject)) return fail("the subject holds a line break");
    // The isfinite test is needed because NaN would pass the comparison with zero.
    if (!std::isfinite(_timeoutSeconds) || _timeoutSeconds <= 0) return fail("the timeout is not positive");
    GlobalInitOnce();

    auto state = std::make_shared<SendState>();
    // A colon means an IPv6 address: "::1" becomes "[::1]", so that the port's own colon can be
    // told apart.
    const std::string host = _host.find(':') != std::string::npos ? "[" + _host + "]" : _host;
    state->url = "smtp://" + host + ":" + std::to_string(_port);
    state->user = _user;
    state->password = _password;
    state->caFile = _caFile;
    // A tiny value such as 0.0001 s rounds to 0, which libcurl takes as no limit at all, hence the
    // minimum of 1.
    state->timeoutMs = std::max(1L, static_cast<long>(std::lround(_timeoutSeconds * 1000)));
    state->message = std::move(message);
    // The worker's own timeout ends the transfer; the job's limit, a little
    // later, ends the wait for a worker that does not come back in time.
    const auto limit = std::chrono::milliseconds(state->timeoutMs + 1000);
    // Both lambdas capture the shared state and not the client, so neither depends on the client
    // still existing.
    _job = BackgroundWork::Start([state](const std::atomic<bool>& cancelled) { RunSend(*state, cancelled); },
                                 [state, onComplete = std::move(onComplete)](bool overdue) {
                                     MailResult result;
                                     // An overdue worker may still be writing state->result, so a
                                     // fresh result is built and the shared one is not read.
                                     if (overdue) {
                                         result.timedOut = true;
                                         result.error = "(28) Timeout was reached";
                                     } else {
                                         result = std::move(state->result);
                                     }
                                     if (onComplete) onComplete(result);
                                 },
                                 limit);
    return true;
}

}  // namespace engine
