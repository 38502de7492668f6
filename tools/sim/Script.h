#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "SimOptions.h"
#include "engine/core/Math.h"

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace sim {

// The scripted part of a run: touches, calls of the UI manager and the
// settings, pictures during the run and the conditions that end it. The runner calls BeforeFrame and
// AfterFrame around every frame and OnLogEntry with every recorded log line.
class Script {
public:
    explicit Script(const SimOptions& options);

    // Touches and calls whose moment has come (the up of a tap a frame after its down).
    void BeforeFrame();
    // Pictures whose moment has come; checks the stop conditions. False when a
    // picture could not be written.
    bool AfterFrame(engine::Engine& engine);
    void OnLogEntry(std::string_view entry);

    // Whether there are stop conditions, and whether all of them hold.
    bool HasStopConditions() const;
    bool StopConditionsMet() const;
    // What did not happen by the end of the run: stop conditions that never
    // held (when there are any), taps on views that never came, calls never
    // made. One line each.
    std::vector<std::string> Failures() const;

private:
    struct Tap {
        ScriptedTap spec;
        bool down = false;  // touched down; a tap lifts on the next frame, a move goes on
        bool done = false;
        int sweeps = 0;                         // a scroll: times it went back to the top
        engine::Ref<engine::InputField> field;  // typing: the field being typed into
        // A drag, slide or circle under way.
        double startedAt = 0;
        engine::Vec2 from{}, to{}, last{};
        float radius = 0, startAngle = 0;  // a circle around `from`
        bool lifting = false;              // the last move is made: up on the next frame
    };
    // Touches down for a gesture on scene nodes once its nodes are there;
    // false while they are not.
    static bool StartGesture(Tap& tap);
    // The next event of a finger that is down.
    static void StepGesture(Tap& tap);
    // One step of a scroll; true once its row shows.
    static bool ScrollStep(Tap& tap);
    struct Shot {
        TimedScreenshot spec;
        bool done = false;
    };

    struct Action {
        ScriptedAction spec;
        bool done = false;
    };
    struct Dump {
        ScriptedDump spec;
        bool done = false;
    };
    // Runs the next action whose moment has come, if it can run now.
    void RunActions();
    // Prints the dumps whose moment has come and whose taps have happened.
    void RunDumps(engine::Engine& engine);

    std::vector<Tap> _taps;
    std::vector<Action> _actions;
    std::vector<Shot> _shots;
    std::vector<Dump> _dumps;
    std::vector<std::string> _untilLog;
    std::vector<bool> _logSeen;
    std::vector<std::string> _untilView;
    bool _viewsReady = false;
};

// The view of that name is open, shown and its opening transition has ended.
bool ViewReady(const std::string& viewName);
// The screen point (reference pixels, origin top-left) of the centre of the
// node `node` of an open, ready view: a path under the view's root, or else
// the first active node of that name in it. False when there is none, when
// the centre lies outside a mask above it (a list row scrolled out of sight)
// or when another view's graphic lies on top there (a window still closing).
bool ViewNodeCentre(const std::string& viewName, const std::string& node, float& x, float& y);
// The node at a path of a loaded scene's nodes (the scene kept across scene
// changes included), active or not; null when there is none.
engine::Node* FindSceneNode(engine::Engine& engine, const std::string& path);
// The screen point (reference pixels), through the main camera, of the centre
// of a node's first enabled box collider, or of its position without one.
// False without a main camera.
bool NodeScreenPoint(const engine::Node& node, engine::Vec2& out);
// The node at PATH: VIEW/NODE under the root of an open, ready view (NODE a
// path under the root or the name of one node in it, as taps take it), else
// a path of a loaded scene's nodes (the scene kept across scene changes
// included). None when there is no such node yet.
engine::Node* FindDumpTarget(engine::Engine& engine, const std::string& path);
// One line per node of the subtree at `node`, each headed by "dump@SECONDS: "
// (the moment asked for) and its path (`path` for `node` itself): whether it is active in the hierarchy and
// what its label, image, sprite renderer, selectable, slider and particles show,
// then "[TYPE] STATE" for every component whose DebugState() is not empty.
std::vector<std::string> DumpNode(const engine::Node& node, const std::string& path, double seconds);

}  // namespace sim
