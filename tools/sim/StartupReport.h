#pragma once
#include <string>
#include <string_view>

namespace sim {

// Measures the start-up in one run: the CPU time of the framework start-up
// and of the start procedure's manager starts (the frames the procedures
// wait in between are not counted), the wall time from process start to the
// first drawn frame, the peak memory, and a fixed workload as a yardstick so
// figures from different machines can be compared.
class StartupReport {
public:
    StartupReport();
    // A start-up milestone (FrameworkStart::Step), whatever the log level.
    void OnStep(std::string_view step);
    void OnFrameDrawn();
    bool FirstFrameSeen() const { return _firstFrameMs >= 0; }
    // One line: "startup: key=value …".
    std::string Summary() const;

private:
    double _processStartWallMs = 0;
    double _bootCpu = -1, _frameworkDoneCpu = -1, _startEnterCpu = -1, _managersDoneCpu = -1;
    double _firstFrameMs = -1;
};

}  // namespace sim
