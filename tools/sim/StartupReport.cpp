/*
 * Turns clock readings taken at start-up milestones into one line of figures. The constructor
 * fixes the process start on the boot clock, OnStep and OnFrameDrawn store marks as the run goes
 * on, and Summary subtracts them. A mark of -1 means not reached, and once set it keeps its first
 * value.
 */
#include "StartupReport.h"

#include <sys/resource.h>
#include <time.h>

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace sim {

namespace {
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
double WallMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
// When the process started, on CLOCK_BOOTTIME's scale (from /proc/self/stat).
double ProcessStartMs() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may itself hold spaces or parentheses, so fields are counted only after the
    // last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return WallMs(CLOCK_BOOTTIME);
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    // Fields after the command name start at 3 (state); starttime is field 22.
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(rest >> ticks)) return WallMs(CLOCK_BOOTTIME);
    // With 100 ticks a second, 4250 ticks give 42500 ms.
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}
// A fixed amount of integer work: the same on every run, so its time says
// how fast this machine is right now.
double YardstickMs() {
    const double start = CpuMs();
    uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 50'000'000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
    }
    // The volatile store uses the result, so the compiler cannot drop the loop as dead code.
    volatile uint64_t sink = x;
    (void)sink;
    return CpuMs() - start;
}
}  // namespace

StartupReport::StartupReport() : _processStartWallMs(ProcessStartMs()) {}

void StartupReport::OnStep(std::string_view step) {
    const double now = CpuMs();
    if (_bootCpu < 0 && step == "framework begin") _bootCpu = now;
    if (_frameworkDoneCpu < 0 && step == "framework done") _frameworkDoneCpu = now;
    if (_startEnterCpu < 0 && step == "start procedure") _startEnterCpu = now;
    // Ignored until the start procedure was entered, so the difference in Summary cannot be
    // negative.
    if (_managersDoneCpu < 0 && _startEnterCpu >= 0 && step == "managers done") _managersDoneCpu = now;
}

void StartupReport::OnFrameDrawn() {
    // Both readings must be on CLOCK_BOOTTIME, or the difference means nothing.
    if (_firstFrameMs < 0) _firstFrameMs = WallMs(CLOCK_BOOTTIME) - _processStartWallMs;
}

std::string StartupReport::Summary() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A missing mark gives -1, which also makes the startup sum -1.
    const double framework = (_bootCpu >= 0 && _frameworkDoneCpu >= 0) ? _frameworkDoneCpu - _bootCpu : -1;
    const double managers =
        (_startEnterCpu >= 0 && _managersDoneCpu >= 0) ? _managersDoneCpu - _startEnterCpu : -1;
    char line[512];
    // ru_maxrss is in kilobytes on Linux. The yardstick burns CPU here, after the marks were
    // taken, so it adds nothing to them.
    std::snprintf(
        line, sizeof line,
        "startup: framework_cpu_ms=%.1f managers_cpu_ms=%.1f startup_cpu_ms=%.1f first_frame_wall_ms=%.1f "
        "peak_rss_mb=%.1f yardstick_cpu_ms=%.1f",
        framework, managers, (framework >= 0 && managers >= 0) ? framework + managers : -1.0, _firstFrameMs,
        usage.ru_maxrss / 1024.0, YardstickMs());
    return line;
}

}  // namespace sim
