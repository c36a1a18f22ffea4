/*
 * Measures how long an event loop stalls, from inside that loop. A repeating timer calls Turn,
 * which compares wall time and thread processor time with the marks left by the preceding turn and
 * keeps the largest differences. Reset clears the maxima and moves both marks to now.
 */
#include "EventLoopGaps.h"

#include <QCoreApplication>
#include <algorithm>
#include <ctime>

namespace sw::bench {
namespace {

// Processor time the calling thread has used, in milliseconds.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

EventLoopGaps::EventLoopGaps() {
    ticker_.setInterval(1);
    QObject::connect(&ticker_, &QTimer::timeout, [this] { Turn(); });
    Reset();
    ticker_.start();
}

void EventLoopGaps::Reset() {
    longest_ = 0;
    longestBusy_ = 0;
    busySince_ = ThreadMs();
    sinceTurn_.start();
}

void EventLoopGaps::Turn() {
    // restart() returns the finished gap and starts the next one in the same step.
    longest_ = std::max(longest_, sinceTurn_.restart());
    const double now = ThreadMs();
    longestBusy_ = std::max(longestBusy_, now - busySince_);
    busySince_ = now;
}

void TurnFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

}  // namespace sw::bench
