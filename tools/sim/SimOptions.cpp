#include "SimOptions.h"

#include <charconv>
#include <cstdlib>

namespace sim {

void OptionParser::Add(std::string name, bool takesValue, std::string help, Handler handler) {
    _options.push_back({std::move(name), takesValue, std::move(help), std::move(handler)});
}

bool OptionParser::Parse(int argc, char** argv, std::string& error) const {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        const Option* opt = nullptr;
        for (auto& o : _options)
            if (o.name == arg) opt = &o;
        if (!opt) {
            error = "unknown option " + arg;
            return false;
        }
        if (opt->takesValue && !hasInlineValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (!opt->handler(value, error)) {
            if (error.empty()) error = "bad value for " + arg + ": " + value;
            return false;
        }
    }
    return true;
}

std::string OptionParser::Usage() const {
    std::string u = "usage: chaatara-sim [options]\n";
    for (auto& o : _options) u += "  " + o.name + (o.takesValue ? " VALUE" : "") + "\n      " + o.help + "\n";
    return u;
}

namespace {
bool ParseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && !s.empty();
}
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

void RegisterOptions(OptionParser& p, SimOptions& o) {
    p.Add("--data-dir", true, "persistent data directory (saves, logs, preferences)",
          [&o](const std::string& v, std::string&) {
              o.dataDir = v;
              return !v.empty();
          });
    p.Add("--seconds", true, "seconds of game time to run (default 3)",
          [&o](const std::string& v, std::string&) { return ParseDouble(v, o.seconds) && o.seconds >= 0; });
    p.Add("--fps", true, "frames per second of the driven clock (default 60)",
          [&o](const std::string& v, std::string&) {
              double fps = 0;
              if (!ParseDouble(v, fps) || fps <= 0) return false;
              o.frameSeconds = 1.0 / fps;
              return true;
          });
    p.Add("--log-level", true, "the boot's log level (0 errors only … 3 informational)",
          [&o](const std::string& v, std::string&) {
              int level = 0;
              if (!ParseInt(v, level)) return false;
              o.logLevel = level;
              return true;
          });
    p.Add("--no-log-file", false, "do not write the log file", [&o](const std::string&, std::string&) {
        o.logOutputFile = false;
        return true;
    });
    p.Add("--seed", true, "seed of the shared random generator", [&o](const std::string& v, std::string&) {
        int s = 0;
        if (!ParseInt(v, s)) return false;
        o.seed = static_cast<unsigned>(s);
        return true;
    });
    p.Add("--asset-root", true, "folder holding GameRes/ (default: beside the binary)",
          [&o](const std::string& v, std::string&) {
              o.assetRoot = v;
              return !v.empty();
          });
    p.Add("--validate-content", false,
          "check every template, scene, atlas and catalogue entry under the asset root, print each fault, "
          "exit 1 on any",
          [&o](const std::string&, std::string&) {
              o.validateContent = true;
              return true;
          });
    p.Add("--gallery", false, "run the widget gallery scene instead of the game",
          [&o](const std::string&, std::string&) {
              o.gallery = true;
              return true;
          });
    p.Add("--screenshot", true, "draw the last frame into this PNG file",
          [&o](const std::string& v, std::string&) {
              o.screenshot = v;
              return !v.empty();
          });
    p.Add("--help", false, "this text", [&o](const std::string&, std::string&) {
        o.help = true;
        return true;
    });
}

}  // namespace sim
