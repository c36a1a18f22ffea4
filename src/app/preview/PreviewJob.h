#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace sw {

// One preview to make: the command line's arguments for a short movie of
// the frames to look at (written by stillweave-cli, the same writer a run
// uses), which of its frames to show, and the size to fit it into.
struct PreviewJob {
    QStringList arguments;  // without --output
    int64_t frame = 0;      // the short movie's frame to show, from 0
    QSize box;
};

// What a job gave: the frame as decoded from the short movie, the same frame
// scaled into the box, and the short movie's size and payload (its frames'
// bytes without the container's), or why there is nothing.
struct PreviewResult {
    QImage frame;
    QImage fitted;
    int64_t movieBytes = 0;
    int64_t payloadBytes = 0;
    int64_t frames = 0;
    QString failure;
};

// The program that writes the short movies: stillweave-cli beside this
// program, else the one built with it.
QString PreviewWriter();

}  // namespace sw
