/*
 * Turns the simulator's command line into a filled SimOptions. RegisterOptions adds the options,
 * each with a handler that writes into the SimOptions it captured by reference, so that object
 * must live as long as the parser is used. OptionParser::Parse then walks argv, finds the handler
 * by name and passes it the value. Handlers for scripted input let a parse function cut the moment
 * off the text with SplitAt and check the rest, then append the result to a list. Failure travels
 * back as false with a text in error, and the first bad argument ends the parse.
 */
#include "SimOptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/platform/Clock.h"

#include "framework/ELanguage.h"

namespace sim {

// Options are kept in the order they are added, which is also the order Usage prints them. Names
// are not checked for duplicates; Parse decides which of two equal names counts.
void OptionParser::Add(std::string name, bool takesValue, std::string help, Handler handler) {
    _options.push_back({std::move(name), takesValue, std::move(help), std::move(handler)});
}

// Handlers run as their arguments are met, so on failure the options before the bad one have
// already taken effect. Pass in an empty error: the handlers of --draw-marked and --always-draw
// return error.empty(), so old text there would make them fail.
bool OptionParser::Parse(int argc, char** argv, std::string& error) const {
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasInlineValue = false;
        // Only an argument that begins with "--" is split, and at its first '=', so the value may
        // hold more of them: "--setting=BGMSwitch=1" gives the name "--setting" and the value
        // "BGMSwitch=1".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            // Kept apart from the value itself, since "--mail-config=" gives an empty value that
            // still counts as given and must not swallow the next argument.
            hasInlineValue = true;
        }
        const Option* opt = nullptr;
        // The loop does not stop at a match, so of two options with the same name the one added
        // last is used.
        for (auto& o : _options)
            if (o.name == arg) opt = &o;
        if (!opt) {
            error = "unknown option " + arg;
            return false;
        }
        if (opt->takesValue && !hasInlineValue) {
            // The value must be in the next argument, and the last argument has none after it;
            // without this test the read below would go past the arguments given.
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            // Moving i on keeps the value from being read as an option in the next round. The
            // value is taken whatever it looks like, so it may begin with "--".
            value = argv[++i];
        }
        // An option without a value gets an empty string here when none was written inline.
        if (!opt->handler(value, error)) {
            // Handlers that only return false, such as the one of --fps, get this general message:
            // "--fps 0" ends as "bad value for --fps: 0". A text the handler wrote itself is kept.
            if (error.empty()) error = "bad value for " + arg + ": " + value;
            return false;
        }
    }
    return true;
}

// Builds two lines per option, the name with VALUE where one is taken, then the indented help.
std::string OptionParser::Usage() const {
    std::string u = "usage: chaatara-sim [options]\n";
    for (auto& o : _options) u += "  " + o.name + (o.takesValue ? " VALUE" : "") + "\n      " + o.help + "\n";
    return u;
}

namespace {
// The whole text must be a number: for "2.5s" strtod stops at the 's', which is not the end, so it
// is refused. strtod also takes forms such as "1e3", "inf" and "nan", so callers that need a
// finite or bounded number test that themselves. out is written even on failure.
bool ParseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // For an empty string strtod converts nothing and end already points at the terminator, so
    // only the last test refuses it.
    return end && *end == '\0' && !s.empty();
}
// from_chars takes neither leading spaces nor a '+', and reports a number too large for int as an
// error. The second test refuses leftovers, as in "3.5", where reading stops at the point. On
// failure out keeps its old value.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// "WHAT@SECONDS": splits at the last '@'.
bool SplitAt(const std::string& value, std::string& what, double& seconds, std::string& error) {
    // Taking the last '@' lets the part before it hold others: "V/N=a@b@2" gives "V/N=a@b" and 2
    // seconds.
    const size_t at = value.rfind('@');
    if (at == std::string::npos || !ParseDouble(value.substr(at + 1), seconds) || seconds < 0) {
        error = "'" + value + "' needs @SECONDS at its end (a number of seconds, 0 or more)";
        return false;
    }
    // This part may be empty, as in "@3"; each caller has to refuse that in its own form check.
    what = value.substr(0, at);
    return true;
}
}  // namespace

// "540,960.5@2" gives x 540, y 960.5 and seconds 2. out may be partly written when this fails, so
// a caller should drop it then.
bool ParseTapAt(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string point;
    if (!SplitAt(value, point, out.seconds, error)) return false;
    const size_t comma = point.find(',');
    double x = 0, y = 0;
    // The cut is at the first comma, and what follows must be one number, so "1,2,3" is refused:
    // "2,3" does not read to its end.
    if (comma == std::string::npos || !ParseDouble(point.substr(0, comma), x) ||
        !ParseDouble(point.substr(comma + 1), y)) {
        error = "'" + value + "' is not X,Y@SECONDS";
        return false;
    }
    out.x = static_cast<float>(x);
    out.y = static_cast<float>(y);
    // Empty names leave the point as the only target, even if out was used before.
    out.view.clear();
    out.node.clear();
    return true;
}

// The first '/' ends the view's name and the rest is the node, which may be a path itself:
// "Main/Panel/Ok@1" gives view "Main" and node "Panel/Ok". ParseType and ParseScrollTo use this
// function for their own VIEW/NODE part.
bool ParseTapButton(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string target;
    if (!SplitAt(value, target, out.seconds, error)) return false;
    const size_t slash = target.find('/');
    // Refuses a missing slash, an empty view as in "/Ok", and a node that is empty or ends in a
    // slash.
    if (slash == std::string::npos || slash == 0 || slash + 1 >= target.size() || target.back() == '/') {
        error = "'" + value + "' is not VIEW/NODE@SECONDS";
        return false;
    }
    out.view = target.substr(0, slash);
    out.node = target.substr(slash + 1);
    return true;
}

namespace {
// A path of a scene's nodes: names joined by '/', none empty.
bool IsNodePath(const std::string& path) {
    // The emptiness test comes first because front() and back() may not be called on an empty
    // string. A single name without a slash is a valid path.
    return !path.empty() && path.front() != '/' && path.back() != '/' && path.find("//") == std::string::npos;
}
// "X,Y" in numbers.
bool ParsePoint(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',');
    double px = 0, py = 0;
    // ParseDouble lets "inf" and "nan" through, so the finite tests are what keeps them out of a
    // point.
    if (comma == std::string::npos || !ParseDouble(text.substr(0, comma), px) ||
        !ParseDouble(text.substr(comma + 1), py) || !std::isfinite(px) || !std::isfinite(py))
        return false;
    // Written only after both numbers passed, so a failed call leaves x and y alone.
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    return true;
}
// "NODEPATH:ARGUMENT" split at the last ':'.
bool SplitArgument(const std::string& target, std::string& path, std::string& argument) {
    // With the last ':' the path may hold colons and the argument cannot: "A:B/Crank:2" gives
    // "A:B/Crank" and "2".
    const size_t colon = target.rfind(':');
    if (colon == std::string::npos) return false;
    path = target.substr(0, colon);
    argument = target.substr(colon + 1);
    // path and argument are already written when this returns false, so they mean something only
    // on true.
    return IsNodePath(path) && !argument.empty();
}
}  // namespace

// Takes a path of scene nodes and no view, so a single name is enough here, while ParseTapButton
// needs a slash.
bool ParseTouch(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string path;
    if (!SplitAt(value, path, out.seconds, error)) return false;
    if (!IsNodePath(path)) {
        error = "'" + value + "' is not NODEPATH@SECONDS";
        return false;
    }
    // The gesture is set only once the text has passed. The tap, key, type and scroll parsers do
    // not set it, so their entries keep the value ScriptedTap starts with.
    out.gesture = ScriptedTap::Gesture::Touch;
    out.node = path;
    return true;
}

// Each end is read on its own, so the two forms can be mixed: "300,400>Table/Cup@2" gives x 300, y
// 400 with an empty node, and toNode "Table/Cup".
bool ParseDrag(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string target;
    if (!SplitAt(value, target, out.seconds, error)) return false;
    // The first '>' separates the ends, so a node named in FROM cannot contain one.
    const size_t arrow = target.find('>');
    // Reads one end into either the node or the point. An empty node after success means that x
    // and y hold the target.
    const auto end = [](const std::string& text, std::string& node, float& x, float& y) {
        node.clear();
        // Something that begins as a number and has a comma is meant as a point.
        const bool point = text.find(',') != std::string::npos && !text.empty() &&
                           std::string_view("0123456789+-.").find(text.front()) != std::string_view::npos;
        // There is no second try as a path: "12,cup" counts as a point and fails, while "12cup"
        // has no comma and is read as a node name.
        if (point) return ParsePoint(text, x, y);
        if (!IsNodePath(text)) return false;
        node = text;
        return true;
    };
    // A missing arrow is tested first, since substr(arrow + 1) would otherwise wrap to 0 and read
    // the whole text as TO.
    if (arrow == std::string::npos || !end(target.substr(0, arrow), out.node, out.x, out.y) ||
        !end(target.substr(arrow + 1), out.toNode, out.toX, out.toY)) {
        error = "'" + value + "' is not FROM>TO@SECONDS (each a NODEPATH or X,Y)";
        return false;
    }
    out.gesture = ScriptedTap::Gesture::Drag;
    return true;
}

bool ParseSlide(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string target, path, direction;
    if (!SplitAt(value, target, out.seconds, error)) return false;
    // The names are compared exactly, so "up" is refused. The error text below and the help of
    // --slide spell out the same four names and have to change with this table.
    static const std::pair<const char*, SlideDirection> kDirections[] = {{"Up", SlideDirection::Up},
                                                                         {"Down", SlideDirection::Down},
                                                                         {"Left", SlideDirection::Left},
                                                                         {"Right", SlideDirection::Right}};
    // Stays false both when the target does not split and when the direction is unknown, so the
    // two cases share one message.
    bool known = false;
    if (SplitArgument(target, path, direction))
        for (const auto& [name, d] : kDirections)
            if (direction == name) {
                out.direction = d;
                known = true;
            }
    if (!known) {
        error = "'" + value + "' is not NODEPATH:Up|Down|Left|Right@SECONDS";
        return false;
    }
    out.gesture = ScriptedTap::Gesture::Slide;
    out.node = path;
    return true;
}

// "Crank:2.5@3" gives node "Crank", 2.5 turns and seconds 3.
bool ParseCircle(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string target, path, turns;
    double t = 0;
    if (!SplitAt(value, target, out.seconds, error)) return false;
    // Written as !(t > 0) rather than t <= 0 so that "nan" is refused too, as comparisons with it
    // are false. The upper bound also stops "inf"; 1000 itself still passes.
    if (!SplitArgument(target, path, turns) || !ParseDouble(turns, t) || !(t > 0) || t > 1000) {
        error = "'" + value + "' is not NODEPATH:TURNS@SECONDS (TURNS a number above 0)";
        return false;
    }
    out.gesture = ScriptedTap::Gesture::Circle;
    out.node = path;
    out.turns = static_cast<float>(t);
    return true;
}

// The name is looked up while parsing, so a misspelt key stops the program's options from being
// accepted instead of showing up in the middle of a run.
bool ParseKey(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string name;
    if (!SplitAt(value, name, out.seconds, error)) return false;
    const engine::Key key = engine::Input::KeyFromName(name);
    if (name.empty() || key == engine::Key::Unknown) {
        error = "'" + value + "' does not name a key (an SDL key name such as Escape or AC Back)";
        return false;
    }
    // The code is stored as a plain number, with the name as it was typed kept beside it.
    out.key = static_cast<int32_t>(key);
    out.keyName = name;
    return true;
}

// "Mail/Body=a=b@c@4" is cut at the last '@' and then at the first '=', giving view "Mail", node
// "Body", text "a=b@c" and seconds 4. The text may therefore hold both signs, and it may be empty.
bool ParseType(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string target;
    if (!SplitAt(value, target, out.seconds, error)) return false;
    const size_t eq = target.find('=');
    std::string ignored;
    ScriptedTap field;
    // ParseTapButton expects a moment at the end, so "@0" is added to satisfy it. Its result goes
    // to a scratch tap to keep that 0 from replacing the real out.seconds, and its error is
    // dropped because it would quote the made-up text.
    if (eq == std::string::npos || !ParseTapButton(target.substr(0, eq) + "@0", field, ignored)) {
        error = "'" + value + "' is not VIEW/NODE=TEXT@SECONDS";
        return false;
    }
    out.view = field.view;
    out.node = field.node;
    out.typeText = target.substr(eq + 1);
    return true;
}

// "Shop/List:Row12@2" gives view "Shop", node "List", row "Row12" and seconds 2. As in ParseType,
// the VIEW/LIST part is checked by ParseTapButton with a made-up moment.
bool ParseScrollTo(const std::string& value, ScriptedTap& out, std::string& error) {
    std::string target;
    if (!SplitAt(value, target, out.seconds, error)) return false;
    const size_t colon = target.rfind(':');
    ScriptedTap list;
    std::string ignored;
    // The row must not be empty or hold a '/'. A slash after the last ':' means that the colon
    // belongs to a node's name, as in "Shop/A:B/List", and that no row was given.
    if (colon == std::string::npos || colon + 1 >= target.size() ||
        target.find('/', colon) != std::string::npos ||
        !ParseTapButton(target.substr(0, colon) + "@0", list, ignored)) {
        error = "'" + value + "' is not VIEW/LIST:ROW@SECONDS";
        return false;
    }
    out.view = list.view;
    out.node = list.node;
    out.scrollRow = target.substr(colon + 1);
    return true;
}

// Serves both --open-view and --close-view; the caller passes the kind. Whether a view of that
// name exists is not checked here.
bool ParseViewAction(const std::string& value, ScriptedAction::Kind kind, ScriptedAction& out,
                     std::string& error) {
    // The name is split straight into out.view, so that field is changed even if the call then
    // fails.
    if (!SplitAt(value, out.view, out.seconds, error)) return false;
    if (out.view.empty()) {
        error = "'" + value + "' is not NAME@SECONDS";
        return false;
    }
    out.kind = kind;
    return true;
}

// An unknown language is refused here, before the run begins. The list in the message is written
// by hand, here and in --lang, and has to follow what LanguageFromName accepts.
bool ParseLanguageAction(const std::string& value, ScriptedAction& out, std::string& error) {
    std::string name;
    if (!SplitAt(value, name, out.seconds, error)) return false;
    const auto language = Orlenta::LanguageFromName(name);
    if (!language) {
        error = "unknown language '" + name + "' (en, hi, ms, th, tl, vi)";
        return false;
    }
    out.kind = ScriptedAction::Kind::SetLanguage;
    out.language = static_cast<int>(*language);
    // This action has no view, so a name left in out from earlier use is removed.
    out.view.clear();
    return true;
}

// The path is kept whole, because it may name a node under a view or a node of a scene and the
// text alone does not tell which. A single name passes.
bool ParseDump(const std::string& value, ScriptedDump& out, std::string& error) {
    if (!SplitAt(value, out.path, out.seconds, error)) return false;
    if (out.path.empty() || out.path.front() == '/' || out.path.back() == '/') {
        error = "'" + value + "' is not PATH@SECONDS";
        return false;
    }
    return true;
}

// Checks the form first, then the calendar, and writes ticks only when both hold.
bool ParseClock(const std::string& value, int64_t& ticks, std::string& error) {
    engine::Clock::DateTime dt;
    char sep = 0, end = 0;
    // The last %c catches trailing text: a full date and time fills seven fields, and one more
    // character, as in "12:00:00Z", makes it eight. The widths are upper limits, so
    // "2024-1-5T9:00:00" is read as well.
    const int n = std::sscanf(value.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c", &dt.year, &dt.month, &dt.day, &sep,
                              &dt.hour, &dt.minute, &dt.second, &end);
    // sep takes whatever character stands between date and time, so it is checked here. The ranges
    // come before the tick conversion below, which the || then skips for fields out of range. For
    // "2023-02-30" all of these tests pass, and only the comparison of days refuses it.
    const bool ok = n == 7 && (sep == 'T' || sep == ' ') && dt.year >= 1 && dt.month >= 1 && dt.month <= 12 &&
                    dt.day >= 1 && dt.day <= 31 && dt.hour >= 0 && dt.hour < 24 && dt.minute >= 0 &&
                    dt.minute < 60 && dt.second >= 0 && dt.second < 60;
    // A day past the month's end would roll into the next month.
    if (!ok || engine::Clock::FromTicks(engine::Clock::ToTicks(dt)).day != dt.day) {
        error = "'" + value + "' is not a date and time YYYY-MM-DDTHH:MM:SS";
        return false;
    }
    ticks = engine::Clock::ToTicks(dt);
    return true;
}

// The moment comes first here, unlike in the '@' forms, and the first ':' ends it, so the file
// name may hold colons: "2.5:out/a:b.png" gives 2.5 and "out/a:b.png".
bool ParseScreenshotAt(const std::string& value, TimedScreenshot& out, std::string& error) {
    const size_t colon = value.find(':');
    if (colon == std::string::npos || !ParseDouble(value.substr(0, colon), out.seconds) || out.seconds < 0 ||
        colon + 1 >= value.size()) {
        error = "'" + value + "' is not SECONDS:FILE";
        return false;
    }
    out.path = value.substr(colon + 1);
    return true;
}

// Adding the options changes nothing in o; fields whose option is not given keep the values o came
// with. A repeated option overwrites its field unless its handler appends to a list.
void RegisterOptions(OptionParser& p, SimOptions& o) {
    // Returning false without a text for an empty value leaves the message to Parse.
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
              // Stored as the length of one frame: 50 frames per second become 0.02 s. The test
              // above keeps 0 out of the division.
              o.frameSeconds = 1.0 / fps;
              return true;
          });
    p.Add("--log-level", true, "the boot's log level (0 errors only … 3 informational)",
          [&o](const std::string& v, std::string&) {
              // Read into a local first so that o.logLevel changes only when the text is a whole
              // number.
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
        // The text is read as a signed int, so "-1" is allowed and becomes the largest unsigned
        // value, while a number above the range of int is refused.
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
    p.Add("--startup-report", false,
          "print the start-up cost: CPU of the framework start-up and of the start procedure's manager "
          "starts, wall time to the first drawn frame, peak memory, and a fixed yardstick workload",
          [&o](const std::string&, std::string&) {
              o.startupReport = true;
              return true;
          });
    p.Add("--draw-marked", false,
          "draw exactly the frames whose picture changed; screenshots read the last frame drawn",
          [&o](const std::string&, std::string& error) {
              o.drawMarked = true;
              // Both this handler and the one of --always-draw test the other's flag, so the
              // conflict is found by whichever comes second on the command line.
              if (o.alwaysDraw) error = "--draw-marked and --always-draw exclude each other";
              return error.empty();
          });
    p.Add("--always-draw", false, "draw every frame; screenshots read the last frame drawn",
          [&o](const std::string&, std::string& error) {
              o.alwaysDraw = true;
              if (o.drawMarked) error = "--draw-marked and --always-draw exclude each other";
              return error.empty();
          });
    p.Add("--frame-report", false,
          "print at exit: frames: run=N drawn=M cpu_ms=C wall_ms=W (without a draw option, M counts the "
          "frames whose picture changed)",
          [&o](const std::string&, std::string&) {
              o.frameReport = true;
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
    p.Add("--screenshot-at", true,
          "SECONDS:FILE - draw the frame at that moment into a PNG file (repeatable)",
          [&o](const std::string& v, std::string& error) {
              TimedScreenshot shot;
              if (!ParseScreenshotAt(v, shot, error)) return false;
              // Appended in command-line order; nothing here sorts the shots by their moment.
              o.screenshotsAt.push_back(std::move(shot));
              return true;
          });
    p.Add("--lang", true, "en|hi|ms|th|tl|vi - store the player's language before the boot",
          [&o](const std::string& v, std::string& error) {
              const auto language = Orlenta::LanguageFromName(v);
              if (!language) {
                  error = "unknown language '" + v + "' (en, hi, ms, th, tl, vi)";
                  return false;
              }
              o.language = static_cast<int>(*language);
              return true;
          });
    p.Add(
        "--setting", true,
        "KEY=VALUE - store the player's setting KEY (as the preference store spells it: BGMSwitch, "
        "EffectSoundSwtich, VibrationSwitch, TapToMoveSwitch, ...) with the whole number VALUE (1 on, 0 off) "
        "before the boot (repeatable)",
        [&o](const std::string& v, std::string& error) {
            const size_t eq = v.find('=');
            // Refuses a missing '=' and an empty key. The key's spelling is not checked, so any
            // other text is stored as it stands.
            if (eq == std::string::npos || eq == 0) {
                error = "--setting takes KEY=VALUE, not '" + v + "'";
                return false;
            }
            int value = 0;
            const std::string number = v.substr(eq + 1);
            const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
            if (ec != std::errc() || end != number.data() + number.size() || number.empty()) {
                error = "--setting " + v + ": the value is not a whole number";
                return false;
            }
            // Repeats are all kept, even for the same key, in the order given.
            o.settings.emplace_back(v.substr(0, eq), value);
            return true;
        });
    p.Add("--tap", true,
          "X,Y@SECONDS - touch down at that moment at X,Y (1080x1920 reference pixels, origin top-left), "
          "up one frame later (repeatable)",
          [&o](const std::string& v, std::string& error) {
              ScriptedTap tap;
              if (!ParseTapAt(v, tap, error)) return false;
              // The options for taps, keys, typed text, scrolls, touches, drags, slides and
              // circles all append to this one list, so it keeps their order on the command line
              // across the kinds. A new kind that should wait its turn among them belongs here
              // too.
              o.taps.push_back(std::move(tap));
              return true;
          });
    p.Add("--tap-button", true,
          "VIEW/NODE@SECONDS - from that moment, as soon as the view is open with its transition done and "
          "the node active, tap the node's centre; NODE is a path under the view's root or the name of "
          "one node in it (repeatable; a tap that never happens fails the run)",
          [&o](const std::string& v, std::string& error) {
              ScriptedTap tap;
              // tap is fresh for each option, so the fields this form does not set keep their
              // defaults and carry nothing over from an earlier tap.
              if (!ParseTapButton(v, tap, error)) return false;
              o.taps.push_back(std::move(tap));
              return true;
          });
    p.Add("--key", true,
          "NAME@SECONDS - from that moment press the key of that SDL key name (Escape, AC Back, ...) and "
          "release it a frame later, once no view is loading or in a transition; it waits behind the taps "
          "before it as --tap-button does (repeatable)",
          [&o](const std::string& v, std::string& error) {
              ScriptedTap tap;
              if (!ParseKey(v, tap, error)) return false;
              o.taps.push_back(std::move(tap));
              return true;
          });
    p.Add(
        "--type", true,
        "VIEW/NODE=TEXT@SECONDS - in the queue of the taps: once the view is ready, focus the text field at "
        "NODE, type TEXT into it through text input and end the edit a frame later; the moment follows the "
        "last '@' (repeatable; a field never reached fails the run)",
        [&o](const std::string& v, std::string& error) {
            ScriptedTap tap;
            if (!ParseType(v, tap, error)) return false;
            o.taps.push_back(std::move(tap));
            return true;
        });
    p.Add("--mail-config", true,
          "FILE - a JSON object of mail settings (ToAddress, FromAddress, SMTPClientHost, SMTPClientPort, "
          "CAFile, TimeoutSeconds) used instead of the game's MailConfig.asset",
          [&o](const std::string& v, std::string&) {
              // An empty value is accepted here and for --pictures-dir, unlike for --data-dir or
              // --asset-root.
              o.mailConfig = v;
              return true;
          });
    p.Add("--pictures-dir", true,
          "DIR - the folder the picture chooser lists instead of the user's pictures folder",
          [&o](const std::string& v, std::string&) {
              o.picturesDir = v;
              return true;
          });
    p.Add("--scroll-to", true,
          "VIEW/LIST:ROW@SECONDS - from that moment, once the view is ready, move the vertical list at LIST "
          "(a node with a scroll view under the view's root) down step by step, as a player's flicks would, "
          "until its row named ROW shows inside the list; after the bottom it starts once more from the top; "
          "later taps wait for it (repeatable; a row never shown fails the run)",
          [&o](const std::string& v, std::string& error) {
              ScriptedTap tap;
              if (!ParseScrollTo(v, tap, error)) return false;
              o.taps.push_back(std::move(tap));
              return true;
          });
    p.Add(
        "--touch", true,
        "NODEPATH@SECONDS - from that moment, as soon as the scene node at NODEPATH (a path of a loaded "
        "scene's nodes, as --dump-node takes it) is there and active, touch down at the screen point of its "
        "collider's centre (its position without a collider) through the main camera, up one frame later "
        "(repeatable; scripted touches, drags, slides, circles and taps go one after another, each waiting "
        "for the one before; one that never happens fails the run)",
        [&o](const std::string& v, std::string& error) {
            ScriptedTap tap;
            if (!ParseTouch(v, tap, error)) return false;
            o.taps.push_back(std::move(tap));
            return true;
        });
    p.Add("--drag", true,
          "FROM>TO@SECONDS - FROM and TO each a scene node path (its collider's centre) or X,Y reference "
          "pixels: down at FROM, moved every frame over 0.3 s to TO (a node followed where it goes), up a "
          "frame after the last move (repeatable)",
          [&o](const std::string& v, std::string& error) {
              ScriptedTap tap;
              if (!ParseDrag(v, tap, error)) return false;
              o.taps.push_back(std::move(tap));
              return true;
          });
    p.Add("--slide", true,
          "NODEPATH:Up|Down|Left|Right@SECONDS - down at the node's centre, moved 200 reference pixels that "
          "way over 0.3 s (Up: the finger goes up the screen), then up (repeatable)",
          [&o](const std::string& v, std::string& error) {
              ScriptedTap tap;
              if (!ParseSlide(v, tap, error)) return false;
              o.taps.push_back(std::move(tap));
              return true;
          });
    p.Add("--circle", true,
          "NODEPATH:TURNS@SECONDS - clockwise on the screen around the node's centre, TURNS times (fractions "
          "too, 1 s a turn), starting at the crank's handle: its node named \"Handle\" if it has one, else "
          "120 reference pixels above the centre; then up (repeatable)",
          [&o](const std::string& v, std::string& error) {
              ScriptedTap tap;
              if (!ParseCircle(v, tap, error)) return false;
              o.taps.push_back(std::move(tap));
              return true;
          });
    p.Add(
        "--until-log", true,
        "TEXT - stop once a recorded log line contains TEXT; fail when --seconds run out first (repeatable: "
        "all must appear)",
        [&o](const std::string& v, std::string&) {
            o.untilLog.push_back(v);
            // An empty text is refused because every log line contains it, so the condition would
            // say nothing.
            return !v.empty();
        });
    p.Add("--until-view", true,
          "NAME - stop once that view is open and its opening transition has finished; fail when --seconds "
          "run out first (repeatable: all must hold)",
          [&o](const std::string& v, std::string&) {
              o.untilView.push_back(v);
              return !v.empty();
          });
    p.Add("--open-view", true,
          "NAME@SECONDS - open that view through the UI manager at that moment, once the view list and the "
          "settings are loaded (repeatable; an open that never happens fails the run)",
          [&o](const std::string& v, std::string& error) {
              ScriptedAction action;
              if (!ParseViewAction(v, ScriptedAction::Kind::OpenView, action, error)) return false;
              // Opening and closing views and changing the language share this list, which is
              // separate from o.taps.
              o.actions.push_back(std::move(action));
              return true;
          });
    p.Add("--close-view", true,
          "NAME@SECONDS - close that view through the UI manager at that moment (repeatable)",
          [&o](const std::string& v, std::string& error) {
              ScriptedAction action;
              if (!ParseViewAction(v, ScriptedAction::Kind::CloseView, action, error)) return false;
              o.actions.push_back(std::move(action));
              return true;
          });
    p.Add("--set-language", true,
          "LANG@SECONDS - change the player's language at that moment, once the settings are up, as the "
          "language window does (raises ChangeLanguage; repeatable)",
          [&o](const std::string& v, std::string& error) {
              ScriptedAction action;
              if (!ParseLanguageAction(v, action, error)) return false;
              o.actions.push_back(std::move(action));
              return true;
          });
    p.Add("--set-prop", true,
          "ID=COUNT - before the game loads the save, set the count of that prop in it (the new save when "
          "there is none); an id the save does not hold fails the run (repeatable)",
          [&o](const std::string& v, std::string& error) {
              SaveEdit edit;
              if (!ParsePropEdit(v, edit, error)) return false;
              // Edits of props, levels and tasks go into one list in command-line order.
              o.saveEdits.push_back(edit);
              return true;
          });
    p.Add(
        "--set-level", true,
        "KIND:ID=LEVEL - KIND aroundings, equipment or ingredient: before the game loads the save, set that "
        "item's level in it (0 locks equipment and ingredients); the level parameters it derives are not "
        "rewritten; an id the save does not hold fails the run (repeatable)",
        [&o](const std::string& v, std::string& error) {
            SaveEdit edit;
            if (!ParseLevelEdit(v, edit, error)) return false;
            o.saveEdits.push_back(edit);
            return true;
        });
    p.Add("--set-task", true,
          "ID=STATUS[:PROGRESS] - STATUS WaitStart, Progressing, WaitReward or Compeleted: before the game "
          "loads "
          "the save, set that task's status (and progress) in it; the task system may still redraw the day's "
          "tasks when it starts on a new day; an id the save does not hold fails the run (repeatable)",
          [&o](const std::string& v, std::string& error) {
              SaveEdit edit;
              if (!ParseTaskEdit(v, edit, error)) return false;
              o.saveEdits.push_back(edit);
              return true;
          });
    p.Add("--clock", true,
          "YYYY-MM-DDTHH:MM:SS - the local wall time when the run starts; it advances with the driven clock "
          "(UTC offset 0)",
          [&o](const std::string& v, std::string& error) {
              // Parsed into a local so that o.clockStart is set only by a valid time.
              int64_t ticks = 0;
              if (!ParseClock(v, ticks, error)) return false;
              o.clockStart = ticks;
              return true;
          });
    p.Add(
        "--dump-node", true,
        "PATH@SECONDS - from that moment, once the taps set for it or earlier have happened and the node is "
        "there (later taps wait for it), print it and everything under it, a line each: \"dump@SECONDS: PATH "
        "active=0|1\" (in the "
        "hierarchy) "
        "then label=\"TEXT\", image=0|1 sprite=NAME, renderer=0|1 sprite=NAME, interactable=0|1, "
        "slider=VALUE/MAX, particles=EMITTING:COUNT as the node has them, then \"[TYPE] STATE\" for each "
        "component that tells its state (a customer's mood, patience and order; an equipment's level and "
        "whether it is busy; a container's ingredients). PATH is VIEW/NODE under an open view (its "
        "transition done; NODE a path under the view's root or the name of one node in it, as --tap-button "
        "takes it) or a path of a loaded scene's nodes (repeatable; a dump that never happens fails the "
        "run)",
        [&o](const std::string& v, std::string& error) {
            ScriptedDump dump;
            if (!ParseDump(v, dump, error)) return false;
            o.dumps.push_back(std::move(dump));
            return true;
        });
    p.Add("--guides", true,
          "on|off - play the guides shown once (the first working day, the first visit outside, the first "
          "upgrade) as the save says (on), or treat them as done for the run (off, the default)",
          [&o](const std::string& v, std::string& error) {
              // Only these two exact words pass, so "On" or "1" is an error and not a silent off.
              if (v != "on" && v != "off") {
                  error = "--guides takes on or off, not '" + v + "'";
                  return false;
              }
              o.guides = v == "on";
              return true;
          });
    p.Add("--dev-panel", false,
          "make the developer canvas (GMCanvas) as the game does in a debug build; a release build has none",
          [&o](const std::string&, std::string&) {
              o.devPanel = true;
              return true;
          });
    p.Add("--autoplay", false,
          "play working days by touches, as a finger would, from the main screen: start the day, cook and "
          "serve what the customers order, close the result; a line 'autoplay: day=N served=S lost=L "
          "revenue=R coins=C diamonds=D dishes=ID:COUNT,...' ends each day; a welcome-back window is "
          "collected ('autoplay-welcome: coins=C diamonds=D'); the run ends once --days are played",
          [&o](const std::string&, std::string&) {
              o.autoplay = true;
              return true;
          });
    // Sets the number alone and does not switch on --autoplay. ParseInt writes straight into
    // o.days, so a refused 0 is already stored when Parse fails.
    p.Add("--days", true, "N - working days the auto-player plays (default 1)",
          [&o](const std::string& v, std::string&) { return ParseInt(v, o.days) && o.days >= 1; });
    p.Add(
        "--autoplay-upgrade", false,
        "after each of the auto-player's days, the last one too: claim the waiting task and achievement "
        "rewards ('autoplay-rewards: day=N claimed=K coins=C diamonds=D'), buy upgrades of the built pieces, "
        "cheapest first, while the coins allow, then decoration levels the coins and diamonds pay for, the "
        "fewest diamonds first; a line 'autoplay-upgrade: day=N KIND:ID level=L price=P' for each "
        "(decorations: KIND aroundings, then ' diamonds=D')",
        [&o](const std::string&, std::string&) {
            // Only this flag is set; the auto-player itself is switched on by --autoplay.
            o.autoplayUpgrade = true;
            return true;
        });
    p.Add("--help", false, "this text", [&o](const std::string&, std::string&) {
        // Parsing goes on after this, so a later bad argument still makes Parse fail even though
        // help was asked for.
        o.help = true;
        return true;
    });
}

}  // namespace sim
