#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace sw::bench {

// Notes how long the calling thread's event loop goes without a turn: a 1 ms
// timer marks each turn. On a loaded machine a gap also holds time the thread
// waited for a processor, so the longest stretch of the thread's own
// processor time between two turns is noted beside it: that is what the work
// itself costs the window.
class EventLoopGaps {
public:
    EventLoopGaps();
    // Forgets the gaps so far (after a warm-up or an idle measure).
    void Reset();
    void Stop() { ticker_.stop(); }

    qint64 LongestMs() const { return longest_; }
    double LongestBusyMs() const { return longestBusy_; }

private:
    void Turn();

    QTimer ticker_;
    QElapsedTimer sinceTurn_;
    qint64 longest_ = 0;
    double busySince_ = 0;
    double longestBusy_ = 0;
};

// Lets the event loop turn for `ms` milliseconds.
void TurnFor(int ms);

}  // namespace sw::bench
