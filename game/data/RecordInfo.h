#pragma once
#include <cstdint>

// The result of one working day, handed from the end of the day to the
// records and to the day result screen.
struct RecordInfo {
    int32_t day = 0;
    int32_t playTime = 0;  // seconds
    int32_t revenue = 0;
    int32_t customer = 0;
    int32_t favorable = 0;

    RecordInfo() = default;
    RecordInfo(int32_t day_, int32_t playTime_, int32_t revenue_, int32_t customer_, int32_t favorable_)
        : day(day_), playTime(playTime_), revenue(revenue_), customer(customer_), favorable(favorable_) {}
    bool operator==(const RecordInfo&) const = default;
};
