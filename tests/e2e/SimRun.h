#pragma once
// Running the headless runner (or any command) from an end-to-end test:
// its exit code and everything it printed, standard error included.
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace e2e {

struct SimRun {
    int exitCode = -1;
    std::string out;
};

inline SimRun RunShell(const std::string& command) {
    SimRun run;
    std::FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return run;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) run.out.append(buf, n);
    const int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// chaatara-sim with the headless video and audio drivers.
inline SimRun RunSim(const std::string& args) {
    return RunShell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(CHAATARA_BIN_DIR) +
                    "/chaatara-sim " + args);
}

}  // namespace e2e
