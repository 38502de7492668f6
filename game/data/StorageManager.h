#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameModel.pb.h"
#include "framework/Singleton.h"

namespace cfg {
class Tables;
}

// Where a new save's starting values come from: the configuration tables and
// the managers that own each part. A part without a source starts empty.
struct NewGameDefaults {
    // (prop id, starting count) of every prop row, in table order. Unset:
    // the rows of the tables TableManager holds, when it holds any.
    std::function<std::vector<std::pair<int32_t, int32_t>>()> props;
    std::function<::ManageData()> manageData;
    std::function<::TaskData()> taskData;
    std::function<::LevelData()> levelData;

    // The prop rows of the tables: every TbProp record in file order with
    // its starting count.
    static std::vector<std::pair<int32_t, int32_t>> PropRows(const cfg::Tables& tables);
};

// Owns the save file and the one GameData tree: creates, loads, migrates to
// the running version, writes (every SaveInterval seconds of game time, on
// pause and on quit) and deletes.
//
// The file is replaced atomically (GameData.dat.tmp, synced, renamed over
// GameData.dat, folder synced). A save that cannot be read is moved aside as
// GameData.dat.corrupt-<utc ticks> and a new save takes its place; the file
// a version migration starts from is kept as GameData.dat.bak before it is
// first overwritten.
class StorageManager : public Orlenta::SingletonMono<StorageManager> {
public:
    // The current save tree, or none (before the load, after a delete).
    ::GameData* GameData() const { return _gameData.get(); }

    // Loads the save or creates one, writes it once and logs the whole tree.
    void LoadGameData();
    // Writes the file now; false (with an error line) when it was not written.
    bool SaveGameData();
    // Forgets the tree and deletes the file.
    void DeleteGameData();

    // The parts of a new save.
    std::unique_ptr<::GameData> CreateNewGameData();
    ::UserData CreateNewUserData();
    ::BagData CreateNewBagData();
    // 10 characters; each a capital letter or a digit by a fair choice, then
    // uniform within its kind; drawn from the system's non-deterministic source.
    static std::string GenerateUserUID();

    // The running game version as "{0}.{1}.{2}": the game configuration's
    // once it is loaded, the build's before.
    static std::string GameVersionText();

    // The starting values new saves are made from (kept across instances).
    static void SetNewGameDefaults(NewGameDefaults defaults);
    static const NewGameDefaults& GetNewGameDefaults();

    // The standard JSON form of a message, with the schema's field names.
    static std::string ToText(const google::protobuf::Message& message);

    // Fills the parts and rows a loaded save lacks from a new save's and
    // brings counts, levels and dates into range; logs what it changed.
    void Repair(::GameData& data);

    // Seconds of game time counted towards the next periodic write.
    float SaveTimer() const { return _saveTimer; }

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Replaces the tree; the previous one stays alive for the run, so that a
    // manager still holding one of its parts never reads freed memory.
    void SetTree(std::unique_ptr<::GameData> tree);
    // Moves an unreadable save out of the way; false when it is still there.
    bool MoveAside(const std::string& path, const std::string& bytes);

    std::unique_ptr<::GameData> _gameData;
    std::vector<std::unique_ptr<::GameData>> _retired;
    float _saveTimer = 0;
    // The bytes of the file a migration started from, written to the backup
    // before the file is first replaced.
    std::unique_ptr<std::string> _pendingBackup;
    // Set when an unreadable save could not be moved aside: writing would
    // destroy it, so nothing is written this run.
    bool _writeBlocked = false;
};
