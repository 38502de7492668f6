#pragma once
#include <cstdint>

#include "GameModel.pb.h"
#include "framework/GameEvent.h"
#include "framework/Singleton.h"
#include "game/data/RecordInfo.h"

// The day records of the save: results of working days, today's and
// all-time bests. Holds the save's RecordData and changes it in place.
class RecordManager : public Orlenta::Singleton<RecordManager> {
public:
    // The save's record data, or none before Init (or without a save).
    ::RecordData* RecordData() const { return _recordData; }
    // The last working day recorded; 0 without record data.
    int32_t CurDay() const { return _recordData ? _recordData->curday() : 0; }

    // A RecordData with every field 0.
    static ::RecordData CreateNewRecordData();

    // Takes the save's recordData, raises RecordUpadte and follows DayRefresh.
    void Init() override;
    // Stops following DayRefresh and frees the instance.
    void Dispose() override;

    void RecordADay(int32_t day, int32_t playTime, int32_t revenue, int32_t customer, int32_t favorable);
    void RecordADay(const RecordInfo& info);
    // Starts the records afresh with an all-zero RecordData.
    void ResetRecord();
    void RefreshRecordData();
    // Clears the values that cover today.
    void RefreshRecordDay();
    void OnDayRefresh(bool isNewWeek);

private:
    void Unsubscribe();
    Orlenta::ListenerKey DayRefreshKey() const;

    ::RecordData* _recordData = nullptr;
    bool _listening = false;
};
