#pragma once
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "GameModel.pb.h"
#include "framework/Singleton.h"

// The player's props (coins, diamonds, energy): how many of each are held,
// added under each prop's cap and taken away, every change announced on the
// event bus (GetProp, UseProp). The bag indexes the very PropData objects of
// the save, so each change of a count is a change of the save.
class BagManager : public Orlenta::Singleton<BagManager> {
public:
    // The cap of a prop whose MaxCount is 0 or less.
    static constexpr int32_t Uncapped = std::numeric_limits<int32_t>::max();

    // Indexes the loaded save's props and copies its record counts.
    void Init() override;

    // The prop's data, or none (with an error line) when the bag has no such prop.
    ::PropData* GetProp(int32_t id) const;
    // The amount held; 0 (with GetProp's error line) for a prop the bag lacks.
    int32_t GetPropCount(int32_t id) const;
    // Sets the amount directly, within [0, cap]; no event, no log.
    void SetPropCount(int32_t id, int32_t count);
    // Adds under the cap: the sum is taken in 64 bits and kept in [0, cap].
    // Raises GetProp with the amount that actually changed.
    void AddProp(int32_t id, int32_t count);
    // Takes away at most the amount held; returns what was taken. A negative
    // count is refused with an error line.
    int32_t RemoveProp(int32_t id, int32_t count);
    // Spends an amount that must be held in full; raises UseProp with it.
    // False, with nothing changed, when it is not held, the prop is unknown
    // or the count is negative (with an error line).
    bool UseProp(int32_t id, int32_t count);
    // The running total of amounts added since Init (kept in memory only),
    // starting from the save's record; 0 for an unknown id.
    int32_t GetPropRecordCount(int32_t id) const;

private:
    std::unordered_map<int32_t, ::PropData*> _propDicts;
    std::unordered_map<int32_t, int32_t> _propRecord;
};
