/*
 * Keeps the results of working days in the save's record data, changing it in place so that the
 * next write of the save carries them. Init borrows the data from StorageManager and subscribes to
 * DayRefresh; recording a day merges it into today's and the all-time values and raises
 * RecordUpadte, while the day event clears today's values. The borrowed pointer belongs to the
 * tree StorageManager held at that moment, so Init or ResetRecord has to run again to follow a
 * newly loaded one.
 */
#include "game/data/RecordManager.h"

#include <algorithm>
#include <limits>

#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "game/data/StorageManager.h"

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

// A running total that never wraps: summed in 64 bits, kept in [0, int32 max].
int32_t AddClamped(int32_t total, int32_t amount) {
    // Widening before the addition keeps the sum itself from overflowing: 2147483647 + 1 becomes
    // 2147483648 and is clamped back to 2147483647. A negative amount cannot take the total below
    // 0.
    const int64_t sum = int64_t{total} + int64_t{amount};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The subscription passes a lambda, which cannot be compared later; adding and removing both build
// this key, so the removal finds the same listener.
Orlenta::ListenerKey RecordManager::DayRefreshKey() const {
    return Orlenta::ListenerKey::Of(this, &RecordManager::OnDayRefresh);
}

::RecordData RecordManager::CreateNewRecordData() {
    return ::RecordData();
}

void RecordManager::Init() {
    // Lets Init run again without registering the listener twice.
    Unsubscribe();
    _recordData = nullptr;
    StorageManager* storage = StorageManager::Instance();
    ::GameData* data = storage ? storage->GameData() : nullptr;
    // Presence is tested first because mutable_recorddata would quietly create an empty record.
    if (!data || !data->has_recorddata()) {
        Orlenta::GameLogger::LogError("记录数据不存在！");
        return;
    }
    _recordData = data->mutable_recorddata();
    RefreshRecordData();
    GameEvent::Instance()->AddListener<bool>(GameEventType::DayRefresh, DayRefreshKey(),
                                             std::function<void(bool)>([this](bool w) { OnDayRefresh(w); }));
    _listening = true;
}

void RecordManager::Unsubscribe() {
    if (!_listening) return;
    _listening = false;
    if (GameEvent::HasInstance())
        GameEvent::Instance()->RemoveListener(GameEventType::DayRefresh, DayRefreshKey());
}

void RecordManager::Dispose() {
    Unsubscribe();
    Singleton<RecordManager>::Dispose();
}

void RecordManager::RecordADay(int32_t day, int32_t playTime, int32_t revenue, int32_t customer,
                               int32_t favorable) {
    if (!_recordData) {
        Orlenta::GameLogger::LogError("记录数据不存在！");
        return;
    }
    ::RecordData& r = *_recordData;
    // Bests keep the larger value while customers and play time add up: days earning 300 and then
    // 200 leave a best of 300.
    r.set_todaybestrevenue(std::max(r.todaybestrevenue(), revenue));
    r.set_todaybestfavorable(std::max(r.todaybestfavorable(), favorable));
    r.set_totalbestrevenue(std::max(r.totalbestrevenue(), revenue));
    r.set_totalbestfavorable(std::max(r.totalbestfavorable(), favorable));
    r.set_todaycustomer(AddClamped(r.todaycustomer(), customer));
    r.set_totalcustomer(AddClamped(r.totalcustomer(), customer));
    r.set_todayplaytime(AddClamped(r.todayplaytime(), playTime));
    r.set_totalplaytime(AddClamped(r.totalplaytime(), playTime));
    r.set_curday(day);
    RefreshRecordData();
}

void RecordManager::RecordADay(const RecordInfo& info) {
    RecordADay(info.day, info.playTime, info.revenue, info.customer, info.favorable);
}

void RecordManager::ResetRecord() {
    StorageManager* storage = StorageManager::Instance();
    ::GameData* data = storage ? storage->GameData() : nullptr;
    if (!data) {
        Orlenta::GameLogger::LogError("记录数据不存在！");
        return;
    }
    *data->mutable_recorddata() = CreateNewRecordData();
    // Taking the pointer again makes recording work even where Init found no record data; the
    // subscription to DayRefresh stays as Init left it.
    _recordData = data->mutable_recorddata();
    RefreshRecordData();
}

void RecordManager::RefreshRecordData() {
    GameEvent::Instance()->Raise<GameEventType::RecordUpadte>();
}

void RecordManager::RefreshRecordDay() {
    // The all-time values and curday stay, and no RecordUpadte is raised from here.
    if (!_recordData) return;
    _recordData->set_todaybestrevenue(0);
    _recordData->set_todaybestfavorable(0);
    _recordData->set_todaycustomer(0);
    _recordData->set_todayplaytime(0);
}

void RecordManager::OnDayRefresh(bool) {
    RefreshRecordDay();
}
