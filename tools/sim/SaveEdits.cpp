/*
 * Turns short texts such as ID=COUNT into edits of the player's save and puts them in before the
 * game loads it. PrepareSaveEdits takes one of two paths: a save on disk is parsed, edited and
 * replaced through a temporary file, while without one the edits are wrapped into the callbacks
 * that supply a new save's starting values. Both paths go through ApplyEdits, which changes
 * entries that exist and adds none. The callbacks run after PrepareSaveEdits has returned, so
 * their faults gather in one shared list that LateSaveEditErrors hands out.
 */
#include "SaveEdits.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/TableManager.h"
#include "game/data/GameConstant.h"
#include "game/data/StorageManager.h"
#include "game/manage/ManageManager.h"
#include "game/manage/TaskManager.h"

namespace sim {

namespace {

// The whole text must be one number: "12x" stops at the x and fails, as do an empty text, a
// leading space or plus sign, and a value outside 32 bits. `out` may already be changed on
// failure, so read it only after true.
bool ParseInt32(const std::string& s, int32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// "ID=VALUE" with both whole numbers, the value 0 or more.
bool ParseIdValue(const std::string& text, SaveEdit& out) {
    // Splits at the first equals sign: "1001=5" gives id 1001 and value 5. "1=2=3" fails because
    // "2=3" is not a number.
    const size_t eq = text.find('=');
    return eq != std::string::npos && ParseInt32(text.substr(0, eq), out.id) &&
           ParseInt32(text.substr(eq + 1), out.value) && out.value >= 0;
}

const char* KindName(SaveEdit::Kind kind) {
    switch (kind) {
        case SaveEdit::Kind::Prop:
            return "prop";
        case SaveEdit::Kind::Aroundings:
            return "aroundings";
        case SaveEdit::Kind::Equipment:
            return "equipment";
        case SaveEdit::Kind::Ingredient:
            return "ingredient";
        case SaveEdit::Kind::Task:
            return "task";
    }
    return "?";
}

// Works for the three level maps, whose item types differ. A null map means that part of the save
// was not passed in.
template <class Map>
bool SetLevel(Map* levels, int32_t id, int32_t level) {
    if (!levels) return false;
    // find is used because operator[] on a protobuf map would add the missing id, and a mistyped
    // id would then look like a success.
    auto it = levels->find(id);
    if (it == levels->end()) return false;
    it->second.set_level(level);
    return true;
}

// Built on first use and shared by the three callbacks of a new save. Nothing clears it, so faults
// add up over the run.
std::vector<std::string>& LateErrors() {
    static std::vector<std::string> errors;
    return errors;
}

}  // namespace

bool ParsePropEdit(const std::string& text, SaveEdit& out, std::string& error) {
    out.kind = SaveEdit::Kind::Prop;
    if (ParseIdValue(text, out)) return true;
    error = "'" + text + "' is not ID=COUNT (a prop id and a count of 0 or more)";
    return false;
}

bool ParseLevelEdit(const std::string& text, SaveEdit& out, std::string& error) {
    const size_t colon = text.find(':');
    // Without a colon the kind is empty, matches no name below and leads to the error text.
    const std::string kind = colon == std::string::npos ? std::string() : text.substr(0, colon);
    bool known = true;
    if (kind == "aroundings")
        out.kind = SaveEdit::Kind::Aroundings;
    else if (kind == "equipment")
        out.kind = SaveEdit::Kind::Equipment;
    else if (kind == "ingredient")
        out.kind = SaveEdit::Kind::Ingredient;
    else
        known = false;
    // "equipment:12=3" has had its kind taken off, so "12=3" is parsed here.
    if (known && ParseIdValue(text.substr(colon + 1), out)) return true;
    error = "'" + text +
            "' is not KIND:ID=LEVEL (KIND aroundings, equipment or ingredient; a level of 0 or more)";
    return false;
}

bool ParseTaskEdit(const std::string& text, SaveEdit& out, std::string& error) {
    out.kind = SaveEdit::Kind::Task;
    // Reset first, so a reused `out` does not carry over the progress of an earlier edit.
    out.progress = -1;
    const size_t eq = text.find('=');
    // The colon is searched for from the equals sign on. In "7=Progressing:3" they stand at 1 and
    // 13, so the status is the 13 - 1 - 1 = 11 characters between them.
    const size_t colon = text.find(':', eq == std::string::npos ? 0 : eq);
    const std::string status = eq == std::string::npos
                                   ? std::string()
                                   : text.substr(eq + 1, colon == std::string::npos ? colon : colon - eq - 1);
    ::TaskItemData::ETaskStatus value{};
    // The status must be the exact name of an enum value. A written progress of -1 is refused,
    // which keeps -1 free to mean that progress stays unchanged.
    const bool ok = eq != std::string::npos && ParseInt32(text.substr(0, eq), out.id) &&
                    ::TaskItemData::ETaskStatus_Parse(status, &value) &&
                    (colon == std::string::npos ||
                     (ParseInt32(text.substr(colon + 1), out.progress) && out.progress >= 0));
    if (ok) {
        out.value = value;
        return true;
    }
    error = "'" + text +
            "' is not ID=STATUS[:PROGRESS] (STATUS WaitStart, Progressing, WaitReward or Compeleted)";
    return false;
}

// Gives texts such as "prop 1001 count 5" or "task 7 status Progressing progress 3".
std::string Describe(const SaveEdit& edit) {
    std::string text = std::string(KindName(edit.kind)) + " " + std::to_string(edit.id);
    switch (edit.kind) {
        case SaveEdit::Kind::Prop:
            return text + " count " + std::to_string(edit.value);
        case SaveEdit::Kind::Task:
            text += " status " +
                    ::TaskItemData::ETaskStatus_Name(static_cast<::TaskItemData::ETaskStatus>(edit.value));
            return edit.progress < 0 ? text : text + " progress " + std::to_string(edit.progress);
        default:
            return text + " level " + std::to_string(edit.value);
    }
}

// Edits run in list order, so the last one for an id wins. A part passed as null counts as not
// holding the id, so callers with one part must filter the edits by kind first.
void ApplyEdits(const std::vector<SaveEdit>& edits, ::BagData* bag, ::ManageData* manage, ::TaskData* tasks,
                std::vector<std::string>& errors) {
    for (const SaveEdit& e : edits) {
        bool done = false;
        switch (e.kind) {
            case SaveEdit::Kind::Prop:
                if (bag) {
                    auto it = bag->mutable_props()->find(e.id);
                    if (it != bag->mutable_props()->end()) {
                        it->second.set_count(e.value);
                        done = true;
                    }
                }
                break;
            case SaveEdit::Kind::Aroundings:
                done = SetLevel(manage ? manage->mutable_aroundings() : nullptr, e.id, e.value);
                break;
            case SaveEdit::Kind::Equipment:
                done = SetLevel(manage ? manage->mutable_equipments() : nullptr, e.id, e.value);
                break;
            case SaveEdit::Kind::Ingredient:
                done = SetLevel(manage ? manage->mutable_ingredients() : nullptr, e.id, e.value);
                break;
            case SaveEdit::Kind::Task:
                if (tasks) {
                    auto it = tasks->mutable_items()->find(e.id);
                    if (it != tasks->mutable_items()->end()) {
                        // The value was stored from this same enum by ParseTaskEdit, so the cast
                        // turns it back.
                        it->second.set_status(static_cast<::TaskItemData::ETaskStatus>(e.value));
                        if (e.progress >= 0) it->second.set_progress(e.progress);
                        done = true;
                    }
                }
                break;
        }
        if (done)
            std::printf("save: %s\n", Describe(e).c_str());
        else
            errors.push_back("the save holds no " + std::string(KindName(e.kind)) + " " +
                             std::to_string(e.id));
    }
    std::fflush(stdout);
}

// Without edits neither the disk nor the starting values are touched.
bool PrepareSaveEdits(const std::vector<SaveEdit>& edits, std::string& error) {
    if (edits.empty()) return true;
    const std::string path = GameConstant::Storage::GameDataFilePath();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses keep this from being read as the declaration of a function.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ::GameData data;
        if (!in.good() && !in.eof()) {
            error = "could not read the save " + path;
            return false;
        }
        // The version check matters because protobuf can parse an empty file into a message of
        // default values.
        if (!data.ParseFromString(bytes) || data.version().empty()) {
            error = "the save " + path + " cannot be read; it is left as it is";
            return false;
        }
        std::vector<std::string> errors;
        // The mutable accessors create a part that is absent, so its edits are reported as ids not
        // held.
        ApplyEdits(edits, data.mutable_bagdata(), data.mutable_managedata(), data.mutable_taskdata(), errors);
        // One unknown id stops the whole rewrite: nothing has been written yet, and the first
        // fault is returned.
        if (!errors.empty()) {
            error = errors.front();
            return false;
        }
        // The temporary file lies beside the save, so the rename stays within one directory. The
        // old save remains whole until then.
        const std::string temp = path + ".sim-edit";
        {
            // The enclosing block closes the stream before the file is renamed.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!data.SerializeToOstream(&out) || !out.flush()) {
                error = "could not write " + temp;
                return false;
            }
        }
        std::filesystem::rename(temp, path, ec);
        if (ec) {
            error = "could not replace the save " + path + ": " + ec.message();
            return false;
        }
        return true;
    }

    // No save yet: the game makes a new one from these starting values.
    NewGameDefaults defaults = StorageManager::GetNewGameDefaults();
    // Copied first, so the new callback calls the earlier one and not itself.
    const auto props = defaults.props;
    // The captures are copies, because the callback runs after this function has returned.
    defaults.props = [edits, props] {
        std::vector<std::pair<int32_t, int32_t>> rows;
        // An earlier callback comes first, then the loaded tables. With neither, the list stays
        // empty and each prop edit ends up as a late error.
        if (props) {
            rows = props();
        } else if (Orlenta::TableManager::HasInstance()) {
            if (const auto& tables = Orlenta::TableManager::Instance()->Tables())
                rows = NewGameDefaults::PropRows(*tables);
        }
        ::BagData bag;
        // A temporary bag lets ApplyEdits work on plain rows. If two rows share an id, both end up
        // with the same final count.
        for (const auto& [id, count] : rows) (*bag.mutable_props())[id].set_count(count);
        // The other kinds are left out, as their null parts would make ApplyEdits report them as
        // faults.
        std::vector<SaveEdit> propEdits;
        for (const SaveEdit& e : edits)
            if (e.kind == SaveEdit::Kind::Prop) propEdits.push_back(e);
        ApplyEdits(propEdits, &bag, nullptr, nullptr, LateErrors());
        // The lookup cannot miss: each row's id was put into the bag, and ApplyEdits removes
        // nothing.
        for (auto& [id, count] : rows) count = bag.props().at(id).count();
        return rows;
    };
    const auto manage = defaults.manageData;
    // Same wrapping for the three level kinds: take the earlier or standard data, then edit it.
    defaults.manageData = [edits, manage] {
        ::ManageData data = manage ? manage() : Chaatara::Manage::ManageManager::CreateNewManageData();
        std::vector<SaveEdit> levelEdits;
        for (const SaveEdit& e : edits)
            if (e.kind != SaveEdit::Kind::Prop && e.kind != SaveEdit::Kind::Task) levelEdits.push_back(e);
        ApplyEdits(levelEdits, nullptr, &data, nullptr, LateErrors());
        return data;
    };
    const auto tasks = defaults.taskData;
    defaults.taskData = [edits, tasks] {
        ::TaskData data = tasks ? tasks() : TaskManager::CreateNewTaskData();
        std::vector<SaveEdit> taskEdits;
        for (const SaveEdit& e : edits)
            if (e.kind == SaveEdit::Kind::Task) taskEdits.push_back(e);
        ApplyEdits(taskEdits, nullptr, nullptr, &data, LateErrors());
        return data;
    };
    StorageManager::SetNewGameDefaults(std::move(defaults));
    return true;
}

// Returns a copy. It stays empty until the game makes a new save, so ask after the run.
std::vector<std::string> LateSaveEditErrors() {
    return LateErrors();
}

}  // namespace sim
