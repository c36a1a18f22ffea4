#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace sw {

// The window's background: a film strip of stills in the band left of the
// pages, drawn at start-up so the program ships no image files.
QPixmap MakeBackgroundPicture(const QSize& windowSize);

// The window icon: three stacked frames woven into a strip.
QIcon MakeWindowIcon();

}  // namespace sw
