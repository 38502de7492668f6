/*
 * Certificates are made once with openssl and shared, while each SmtpTestServer runs a Python
 * child whose stdin and stdout are pipes held by the test. Start blocks until the child has
 * printed its port, so Port is valid only after Start has returned true. Received mail is read
 * back from the files in the folder given to Start. SilentServer needs no child: a listening
 * socket on which nothing is accepted is enough.
 */
#pragma once
// A real SMTP server for the mail tests: aiosmtpd (Debian's python3-aiosmtpd)
// on 127.0.0.1 with STARTTLS and AUTH, certificates from a throwaway CA made
// with openssl, and a server that accepts connections and never answers.
// Everything is started by the test and stopped with the object.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

// POSIX leaves this declaration to the program; it passes the test's own environment on to the
// child.
extern char** environ;

namespace testsupport {

// A file that cannot be opened gives an empty string, just like an empty file.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so openssl can read the text as
    // soon as this returns.
    std::ofstream(path, std::ios::binary) << text;
}

// A folder under /tmp, removed with the object.
struct ScratchDir : testsupport::TempDir {
    explicit ScratchDir(const std::string& prefix = "chaatara-mail") : TempDir(prefix) {}
};

// A CA and three server certificates: one it signed for localhost and
// 127.0.0.1, one it signed for another host, one self-signed for localhost.
struct TestCertificates {
    // Make fills in the paths before openssl runs, so they are set even when it fails; the error
    // then holds the failed command.
    std::string dir, caFile, key, goodCert, otherHostCert, selfSignedCert;
    std::string error;

    // The three server certificates share one key, so server.key goes with whichever of them a
    // test chooses.
    bool Make(const std::string& folder) {
        dir = folder;
        caFile = dir + "/ca.crt";
        key = dir + "/server.key";
        goodCert = dir + "/good.crt";
        otherHostCert = dir + "/other.crt";
        selfSignedCert = dir + "/self.crt";
        // Clients match the host they dialled against these names. An address needs an IP entry of
        // its own, as a DNS entry does not cover it.
        WriteText(dir + "/good.ext", "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        // This certificate comes from the same request, with localhost as its CN, but clients that
        // find a DNS name here ignore the CN. It therefore has a valid signature and the wrong
        // host.
        WriteText(dir + "/other.ext", "subjectAltName=DNS:mail.other.example\n");
        // With -nodes the keys have no passphrase, so nothing stops to ask for one.
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        const std::string d = "'" + dir + "'";
        // The order matters: the CA and the server's request must exist before the signing steps
        // use them. The last step signs with the server's own key, so that certificate does not
        // lead back to the CA.
        const std::vector<std::string> steps = {
            "openssl req -x509" + ec + "-keyout " + d + "/ca.key -out " + d +
                "/ca.crt -days 2 -subj '/CN=Chaatara Test CA' -addext basicConstraints=critical,CA:TRUE"
                " -addext keyUsage=critical,keyCertSign,cRLSign",
            "openssl req" + ec + "-keyout " + d + "/server.key -out " + d + "/server.csr -subj /CN=localhost",
            "openssl x509 -req -in " + d + "/server.csr -CA " + d + "/ca.crt -CAkey " + d +
                "/ca.key -CAcreateserial -days 2 -out " + d + "/good.crt -extfile " + d + "/good.ext",
            "openssl x509 -req -in " + d + "/server.csr -CA " + d + "/ca.crt -CAkey " + d +
                "/ca.key -CAcreateserial -days 2 -out " + d + "/other.crt -extfile " + d + "/other.ext",
            "openssl x509 -req -in " + d + "/server.csr -signkey " + d + "/server.key -days 2 -out " + d +
                "/self.crt -extfile " + d + "/good.ext",
        };
        for (const std::string& step : steps)
            if (std::system((step + " >/dev/null 2>&1").c_str()) != 0) {
                error = "failed: " + step;
                return false;
            }
        return true;
    }
};

// One CA and its certificates for the whole test program: openssl runs once.
struct SharedCertificates {
    // Members are initialised in the order they are declared, so the folder and certs must stay
    // above ok, whose initialiser uses both.
    ScratchDir dir{"chaatara-mail-ca"};
    TestCertificates certs;
    bool ok = certs.Make(dir.path);
};
inline SharedCertificates& Certificates() {
    // Made on the first call, so tests that never ask for certificates do not run openssl. A
    // failure is kept in ok and not tried again.
    static SharedCertificates c;
    return c;
}

// aiosmtpd in a child process; stopped (its stdin closed, then SIGTERM)
// with the object.
class SmtpTestServer {
public:
    struct Options {
        std::string cert, key;  // unused without STARTTLS
        bool starttls = true;
        std::string user = "feedback@chaatara.test";
        std::string password = "s3cret-Pa55";
    };

    ~SmtpTestServer() { Stop(); }

    // Returns false when the child cannot be started or names no port in time. In the latter case
    // it may still be running, and Stop or the destructor ends it.
    bool Start(const Options& o, const std::string& mailDir) {
        _dir = mailDir;
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return false;
        std::vector<std::string> args = {
            "/usr/bin/python3",
            std::string(CHAATARA_SOURCE_DIR) + "/tests/support/smtp_test_server.py",
            "--dir",
            mailDir,
            "--user",
            o.user,
            "--password",
            o.password};
        if (o.starttls)
            args.insert(args.end(), {"--cert", o.cert, "--key", o.key});
        else
            args.push_back("--no-starttls");
        // The pointers refer into the strings of args, which must not change or go away before the
        // spawn. The list has to end with a null.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        // If the child kept its copy of this write end, closing ours in Stop would never show it
        // the end of its input.
        posix_spawn_file_actions_addclose(&fa, in[1]);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        const int rc = ::posix_spawn(&_pid, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        ::close(in[0]);
        ::close(out[1]);
        _stdin = in[1];
        if (rc != 0) {
            // The pid is unspecified after a failed spawn; -1 keeps Stop from waiting for or
            // signalling some other process.
            _pid = -1;
            ::close(out[0]);
            return false;
        }
        // Wait for "PORT n".
        std::string line;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The line may arrive in pieces, such as "PORT 25" and then "25" with the newline, so
        // reading goes on until the newline. The short poll lets the deadline be checked about
        // five times a second.
        while (std::chrono::steady_clock::now() < until && line.find('\n') == std::string::npos) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 200) <= 0) continue;
            char buf[256];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            // Zero means the child closed its output, for instance by exiting early. That can be
            // seen only because our copy of the write end was closed above.
            if (n <= 0) break;
            line.append(buf, static_cast<size_t>(n));
        }
        ::close(out[0]);
        if (std::sscanf(line.c_str(), "PORT %d", &_port) != 1) return false;
        return true;
    }

    void Stop() {
        if (_stdin >= 0) ::close(_stdin);
        // Resetting the descriptor here and the pid below makes a second Stop, such as the
        // destructor's, do nothing.
        _stdin = -1;
        if (_pid > 0) {
            int status = 0;
            // waitpid gives 0 while the child still runs, so it has 50 waits of 0.1 s, about 5
            // seconds, to leave by itself.
            for (int i = 0; i < 50 && ::waitpid(_pid, &status, WNOHANG) == 0; ++i) ::usleep(100000);
            // A child already reaped by the loop gives -1 here, so only one still running is
            // signalled. The wait without WNOHANG then leaves no zombie.
            if (::waitpid(_pid, &status, WNOHANG) == 0) {
                ::kill(_pid, SIGTERM);
                ::waitpid(_pid, &status, 0);
            }
        }
        _pid = -1;
    }

    int Port() const { return _port; }
    // The raw messages received so far, in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(_dir))
            if (e.path().extension() == ".eml") names.push_back(e.path().string());
        // Directory iteration promises no order, so the order of the messages rests on their file
        // names.
        std::sort(names.begin(), names.end());
        std::vector<std::string> out;
        for (const auto& n : names) out.push_back(ReadText(n));
        return out;
    }

private:
    pid_t _pid = -1;
    int _stdin = -1;
    int _port = 0;
    std::string _dir;
};

// Accepts TCP connections on 127.0.0.1 (the kernel completes them) and
// never says a word.
class SilentServer {
public:
    SilentServer() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free one, which getsockname reads back below.
        a.sin_port = 0;
        socklen_t len = sizeof a;
        // A failure at any of these calls leaves Port at 0; a socket already opened is still
        // closed by the destructor.
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(_fd, 8) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        _port = ntohs(a.sin_port);
    }
    ~SilentServer() {
        if (_fd >= 0) ::close(_fd);
    }
    // A copy would close the same descriptor a second time.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

}  // namespace testsupport
