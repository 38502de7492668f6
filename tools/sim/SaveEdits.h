#pragma once
#include <cstdint>
#include <string>
#include <vector>

class BagData;
class ManageData;
class TaskData;

namespace sim {

// One change of the player's save made for a test run: a prop's count, the
// level of a decoration, a piece of equipment or an ingredient, or a task's
// status (and progress).
struct SaveEdit {
    enum class Kind { Prop, Aroundings, Equipment, Ingredient, Task };
    Kind kind = Kind::Prop;
    int32_t id = 0;
    int32_t value = 0;      // the count of a prop, the level of an item, the status of a task
    int32_t progress = -1;  // a task's progress; -1 keeps it
};

// "ID=COUNT" (a prop) and "KIND:ID=LEVEL" with KIND aroundings, equipment or
// ingredient; false with `error` set when malformed.
bool ParsePropEdit(const std::string& text, SaveEdit& out, std::string& error);
bool ParseLevelEdit(const std::string& text, SaveEdit& out, std::string& error);
// "ID=STATUS" or "ID=STATUS:PROGRESS", STATUS WaitStart, Progressing,
// WaitReward or Compeleted.
bool ParseTaskEdit(const std::string& text, SaveEdit& out, std::string& error);
std::string Describe(const SaveEdit& edit);

// Applies the edits to the parts of a save. An edit of an id the save does
// not hold is a fault (a mistyped id would otherwise change nothing): the
// faults are added to `errors`, one line each, and the rest still applies.
void ApplyEdits(const std::vector<SaveEdit>& edits, ::BagData* bag, ::ManageData* manage, ::TaskData* tasks,
                std::vector<std::string>& errors);

// Puts the edits into the save the game is about to load, before the boot:
// a save already on disk is rewritten with them; without one, the new save
// the game creates takes them (through the starting values of new saves).
// False with `error` set when the save on disk cannot be read or written or
// an edit names an id it does not hold. Faults found while the new save is
// made are kept for LateErrors.
bool PrepareSaveEdits(const std::vector<SaveEdit>& edits, std::string& error);
// Faults of edits applied to a new save during the run.
std::vector<std::string> LateSaveEditErrors();

}  // namespace sim
