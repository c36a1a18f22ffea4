#pragma once

// Stamps drawn into a frame's pixels with Qt's painter, on whatever thread
// makes the frame (the frame loader's): white text with a black outline, so
// it reads on any background, and a picture laid over at an opacity, each
// in a corner at a margin from the frame's edges.

#include <cstdint>
#include <string>

#include <QImage>

#include "platform/gdi/Picture.h"
#include "stamp/Settings.h"

namespace sw::stamp {

// A rectangle of the frame, in its pixels.
struct Box {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Where the text lands in a frame of that size: every pixel it changes is
// inside.
Box TextBox(int32_t frameWidth, int32_t frameHeight, const TextStamp& stamp, const std::string& text);

// Draws into a display-format picture (a packed one is made display format
// first). An empty text draws nothing.
void DrawText(gdi::Picture& picture, const TextStamp& stamp, const std::string& text);

// The watermark as it is laid over a frame of that size: its own size,
// shrunk to fit inside the margins when larger.
QImage WatermarkFor(const QImage& watermark, int32_t frameWidth, int32_t frameHeight);
Box WatermarkBox(int32_t frameWidth, int32_t frameHeight, const QImage& fitted, Corner corner);
void DrawWatermark(gdi::Picture& picture, const QImage& fitted, const Watermark& watermark);

}  // namespace sw::stamp
