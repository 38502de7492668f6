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
    RecordInfo(int32_t day, int32_t playTime, int32_t revenue, int32_t customer, int32_t favorable)
        : day(day), playTime(playTime), revenue(revenue), customer(customer), favorable(favorable) {}
    bool operator==(const RecordInfo&) const = default;
};
