/*
 * Plays animation sequences one after another: Append checks and pauses each one, and Run takes
 * them from the front. Play starts a single Run, guarded by isPlaying, which is cleared once the
 * queue is empty; sequences appended meanwhile join the same loop.
 */
#include "game/screens/SequenceQueue.h"

#include <cmath>

#include "framework/GameLogger.h"

namespace Chaatara::Game {

bool SequenceQueue::Append(engine::Sequence seq) {
    if (!seq.IsActive()) {
        Orlenta::GameLogger::LogError("动画队列添加失败 ---> 动画序列【无效】");
        return false;
    }
    if (!std::isfinite(seq.FullDuration())) {
        Orlenta::GameLogger::LogError("动画队列添加失败 ---> 动画序列无限循环【{0}】", seq.Duration());
        // The queue was handed this sequence, so a refused endless one is ended here.
        seq.Kill();
        return false;
    }
    seq.Pause();
    queue.push_back(std::move(seq));
    return true;
}

bool SequenceQueue::AppendAndPlay(engine::Sequence seq) {
    if (!Append(std::move(seq))) return false;
    Play();
    return true;
}

void SequenceQueue::Play() {
    if (isPlaying) return;
    isPlaying = true;
    engine::Task::Run(Run(), _token);
}

engine::Routine SequenceQueue::Run() {
    while (!queue.empty()) {
        engine::Sequence seq = std::move(queue.front());
        queue.pop_front();
        // One killed while it waited is passed over.
        if (!seq.IsActive()) continue;
        seq.Play();
        // Only the remainder is waited for: 2 seconds in full with 0.5 elapsed gives 1.5.
        co_await engine::WaitSeconds{seq.FullDuration() - seq.Elapsed()};
    }
    isPlaying = false;
}

}  // namespace Chaatara::Game
