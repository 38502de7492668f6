#pragma once
#include <deque>

#include "engine/task/Routine.h"
#include "engine/tween/Tween.h"

namespace Chaatara::Game {

// Plays tween sequences one after another: each waits, paused, until the one
// before it has played its full length (loops included) on scaled time. A
// sequence that loops for ever would hold the queue for ever and is refused.
class SequenceQueue {
public:
    SequenceQueue() = default;
    SequenceQueue(const SequenceQueue&) = delete;
    SequenceQueue& operator=(const SequenceQueue&) = delete;
    ~SequenceQueue() { _token.Cancel(); }

    // Pauses `seq` and puts it at the end; false (with an error line) for a
    // sequence that is gone or loops for ever.
    bool Append(engine::Sequence seq);
    bool AppendAndPlay(engine::Sequence seq);
    // Starts playing the queue unless it is playing already (does not wait).
    void Play();

    bool IsPlaying() const { return isPlaying; }
    size_t Waiting() const { return queue.size(); }

private:
    engine::Routine Run();

    std::deque<engine::Sequence> queue;
    bool isPlaying = false;
    engine::CancellationToken _token;
};

}  // namespace Chaatara::Game
