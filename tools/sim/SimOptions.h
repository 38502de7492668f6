#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct SimOptions {
    std::string dataDir;
    double seconds = 3.0;
    double frameSeconds = 1.0 / 60.0;
    // Set only by their options; otherwise the boot scene's GameBoot decides.
    std::optional<int> logLevel;
    std::optional<bool> logOutputFile;
    // Check the content under the asset root instead of running the game.
    bool validateContent = false;
    // Run the widget gallery scene instead of the game.
    bool gallery = false;
    // Draw the last frame into this PNG.
    std::string screenshot;
    std::optional<unsigned> seed;
    std::string assetRoot;
    bool help = false;
};

// A table of options, each with its own parser, so new options are one row.
class OptionParser {
public:
    using Handler = std::function<bool(const std::string& value, std::string& error)>;
    void Add(std::string name, bool takesValue, std::string help, Handler handler);
    // False with `error` set on an unknown option or a bad value.
    bool Parse(int argc, char** argv, std::string& error) const;
    std::string Usage() const;

private:
    struct Option {
        std::string name;
        bool takesValue;
        std::string help;
        Handler handler;
    };
    std::vector<Option> _options;
};

// Registers every option of the runner into `parser`, writing into `out`.
void RegisterOptions(OptionParser& parser, SimOptions& out);

}  // namespace sim
