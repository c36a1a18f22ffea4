#pragma once

#include "frames/FrameShape.h"
#include "platform/gdi/Picture.h"

namespace sw::frames {

// Draws the `from` part of `source` into `frame` (display format) at `to`:
// scaled with `filter` when the sizes differ, copied as it is when they do
// not; whatever of `to` lies outside the frame is cut off. Nearest takes
// for each pixel the source pixel under its centre, so a whole-number
// enlargement turns every pixel into a block of one colour. The others go
// through libswscale a colour channel at a time, so no colour conversion
// rounds a pixel.
void DrawScaled(const gdi::Picture& source, Rect from, gdi::Picture& frame, Rect to,
                ScaleFilter filter);

}  // namespace sw::frames
