/*
 * Checks which thread background work and its completion run on, and what happens when work
 * outlasts its time limit. A completion runs only while some thread calls DeliverCompletions, so
 * PumpFor calls it over and over, much as a frame loop would. The callbacks write to the test's
 * locals by reference, so each pump has to last longer than the work it waits for.
 */
#include "engine/platform/BackgroundWork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono;
namespace Work = engine::BackgroundWork;

void PumpFor(milliseconds span) {
    const auto until = steady_clock::now() + span;
    while (steady_clock::now() < until) {
        Work::DeliverCompletions();
        std::this_thread::sleep_for(milliseconds(1));
    }
}

TEST(BackgroundWorkTest, CompletionsRunOnTheDeliveringThreadOnceTheWorkHasReturned) {
    const auto main = std::this_thread::get_id();
    std::thread::id workedOn, doneOn;
    int calls = 0;
    bool overdue = true;
    Work::Start([&](const std::atomic<bool>&) { workedOn = std::this_thread::get_id(); },
                [&](bool late) {
                    doneOn = std::this_thread::get_id();
                    overdue = late;
                    ++calls;
                });
    // Still 1 even if the worker has already returned, because no completion has been delivered
    // yet.
    EXPECT_EQ(Work::PendingCount(), 1);
    PumpFor(milliseconds(100));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(overdue);
    EXPECT_NE(workedOn, main);
    EXPECT_EQ(doneOn, main);
    EXPECT_EQ(Work::PendingCount(), 0);
}

TEST(BackgroundWorkTest, WorkThatOverrunsItsLimitIsAskedToStopAndReportedOverdueInTime) {
    std::atomic<bool> sawCancel{false};
    bool overdue = false;
    int calls = 0;
    const auto start = steady_clock::now();
    double after = 0;
    Work::Start(
        [&](const std::atomic<bool>& cancelled) {
            // Ignores the request for a while, as a blocked call would.
            std::this_thread::sleep_for(milliseconds(400));
            sawCancel = cancelled.load();
        },
        [&](bool late) {
            overdue = late;
            ++calls;
            after = duration<double>(steady_clock::now() - start).count();
        },
        milliseconds(100));
    // Long enough for both the overdue report and the work's own return at 400 ms; calls staying
    // at 1 shows that the late return brings no second completion.
    PumpFor(milliseconds(1200));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(overdue);
    // 0.3 s lies between the 0.1 s limit and the 0.4 s return, so the report cannot have waited
    // for the work.
    EXPECT_LT(after, 0.3);
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(Work::PendingCount(), 0);
}

}  // namespace
