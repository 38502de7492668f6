#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SaveEdits.h"

namespace sim {

// A picture of the frame at a moment of the run.
struct TimedScreenshot {
    double seconds = 0;
    std::string path;
};

// The directions of a scripted slide, as the finger moves on the screen.
enum class SlideDirection { Up, Down, Left, Right };

// One scripted finger, from `seconds` on. A tap or a touch goes down and
// comes up a frame later; a drag, a slide or a circle goes down, moves every
// frame for its duration and comes up a frame after its last move. Points
// are reference-resolution pixels (origin top-left, y down).
struct ScriptedTap {
    enum class Gesture {
        Tap,     // at a point, or on the centre of a named node of an open view
        Touch,   // on the collider centre of a scene node (`node`)
        Drag,    // from `node` (or x, y) to `toNode` (or toX, toY)
        Slide,   // from the centre of the scene node `node`, kSlidePixels in `direction`
        Circle,  // clockwise around the scene node `node`, `turns` times
    };
    Gesture gesture = Gesture::Tap;
    double seconds = 0;
    float x = 0, y = 0;
    std::string view;  // set for a tap on a view's node
    // A tap on a view: a path under the view's root ("Panel/BtnOk") or one
    // node name. A scene gesture: a path of a loaded scene's nodes
    // ("Kitchen/Stations/RiceCooker"); empty for a drag from a point.
    std::string node;
    // Set for a scroll instead of a touch: the list at `node` is moved until
    // its row of this name shows inside the list's masks.
    std::string scrollRow;
    // Drag: where it ends, a scene node path or (toNode empty) a point.
    std::string toNode;
    float toX = 0, toY = 0;
    SlideDirection direction = SlideDirection::Up;
    float turns = 0;

    static constexpr double kMoveSeconds = 0.3;  // a drag and a slide
    static constexpr double kTurnSeconds = 1.0;  // each turn of a circle
    static constexpr float kSlidePixels = 200;
    static constexpr float kHandlePixels = 120;  // a crank's handle above its centre, without a "Handle"
    // Set for a key press instead of a touch: the SDL key code, down at its
    // moment and up a frame later; its name as given.
    int32_t key = 0;
    std::string keyName;
    // Set for typing instead of a touch: the text field at `node` is focused,
    // this text typed into it through text input, and the edit ended a frame later.
    std::optional<std::string> typeText;
};

// A call made at a moment of the run, as soon as it can be made (once the
// player's settings are up, and for views once the view list is loaded): a
// view opened or closed through the UI manager, the player's language changed
// through the settings.
struct ScriptedAction {
    enum class Kind { OpenView, CloseView, SetLanguage };
    Kind kind = Kind::OpenView;
    double seconds = 0;
    std::string view;  // OpenView, CloseView
    int language = 0;  // SetLanguage: an ELanguage value
};

// A print of a node and everything under it at a moment of the run: PATH is
// VIEW/NODE/... under an open view's root, or a path of a scene's nodes.
struct ScriptedDump {
    double seconds = 0;
    std::string path;
};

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
    bool startupReport = false;
    // Which frames are drawn: only for screenshots (the default), the frames
    // whose picture changed (--draw-marked), or every frame (--always-draw).
    // With either, a screenshot reads the last frame drawn.
    bool drawMarked = false;
    bool alwaysDraw = false;
    // At exit, one line of frames run and drawn (or marked to be drawn), CPU and wall time.
    bool frameReport = false;
    // Draw the last frame into this PNG.
    std::string screenshot;
    // Pictures during the run, in the order of their moments.
    std::vector<TimedScreenshot> screenshotsAt;
    // Stored as the player's language before the boot (ELanguage value).
    std::optional<int> language;
    // Stored in the player's settings before the boot: key and int value
    // (a switch is 1 or 0).
    std::vector<std::pair<std::string, int>> settings;
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedAction> actions;
    std::vector<ScriptedDump> dumps;
    // Changes made to the save before the game loads it.
    std::vector<SaveEdit> saveEdits;
    // The local wall time at the start of the run (ticks), advancing with
    // the driven clock; the UTC offset is then 0.
    std::optional<int64_t> clockStart;
    // The run stops once every one of these holds; when the time runs out
    // first it fails.
    std::vector<std::string> untilLog;
    std::vector<std::string> untilView;
    std::optional<unsigned> seed;
    std::string assetRoot;
    // A JSON object of mail settings used instead of the game's (MailConfig field names).
    std::string mailConfig;
    // The folder the picture chooser lists instead of the user's pictures folder.
    std::string picturesDir;
    // The auto-player: plays `days` working days by touches, then the run ends.
    // The guides shown once play as the save says; off, every one counts as done.
    bool guides = false;
    // The developer canvas (debug builds): left out unless asked for, so
    // scripted touches meet the game as a player does.
    bool devPanel = false;
    bool autoplay = false;
    int days = 1;
    // Between days it spends the coins on upgrades, cheapest first.
    bool autoplayUpgrade = false;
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

// "X,Y@SECONDS" and "VIEW/NODE@SECONDS"; false with `error` set when malformed.
bool ParseTapAt(const std::string& value, ScriptedTap& out, std::string& error);
bool ParseTapButton(const std::string& value, ScriptedTap& out, std::string& error);
// "NODEPATH@SECONDS", "FROM>TO@SECONDS" (each a NODEPATH or X,Y),
// "NODEPATH:Up|Down|Left|Right@SECONDS" and "NODEPATH:TURNS@SECONDS".
bool ParseTouch(const std::string& value, ScriptedTap& out, std::string& error);
bool ParseDrag(const std::string& value, ScriptedTap& out, std::string& error);
bool ParseSlide(const std::string& value, ScriptedTap& out, std::string& error);
bool ParseCircle(const std::string& value, ScriptedTap& out, std::string& error);
// "NAME@SECONDS": an SDL key name.
bool ParseKey(const std::string& value, ScriptedTap& out, std::string& error);
// "VIEW/NODE=TEXT@SECONDS": the moment follows the last '@' (the text may
// hold one, as an address does), the text the first '='.
bool ParseType(const std::string& value, ScriptedTap& out, std::string& error);
// "VIEW/LIST:ROW@SECONDS".
bool ParseScrollTo(const std::string& value, ScriptedTap& out, std::string& error);
// "NAME@SECONDS" (a view) and "LANG@SECONDS" (en, hi, ms, th, tl, vi).
bool ParseViewAction(const std::string& value, ScriptedAction::Kind kind, ScriptedAction& out,
                     std::string& error);
bool ParseLanguageAction(const std::string& value, ScriptedAction& out, std::string& error);
// "PATH@SECONDS".
bool ParseDump(const std::string& value, ScriptedDump& out, std::string& error);
// "YYYY-MM-DDTHH:MM:SS" (or with a space for the T) into ticks.
bool ParseClock(const std::string& value, int64_t& ticks, std::string& error);
// "SECONDS:FILE".
bool ParseScreenshotAt(const std::string& value, TimedScreenshot& out, std::string& error);

// Registers every option of the runner into `parser`, writing into `out`.
void RegisterOptions(OptionParser& parser, SimOptions& out);

}  // namespace sim
