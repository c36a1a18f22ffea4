#pragma once

// Why a picture file could not be loaded. Plain data with no handles in it,
// so a loader on another thread can hand it to whoever reports the failure,
// and every picture reader (ours for BMP, others beside this layer) answers
// with the same reasons and words.

namespace sw::gdi {

enum class LoadFailure {
    kNone,             // loaded
    kCannotOpen,       // missing, no permission, or a read error
    kEmpty,            // zero bytes
    kNotAPicture,      // the bytes are not of the kind the reader reads
    kDamaged,          // the headers contradict themselves
    kUnsupportedForm,  // a kind of the format the reader does not decode
    kCutShort,         // the file ends before its pixels do
    kTooLarge,         // more pixels than a picture may have
    kSideTooLong,      // a side longer than a movie's frame may have
    kOutOfMemory,      // the pixels would not fit in memory
};

// The reason as the end of a sentence, for example "the file is cut short".
const char* LoadFailureText(LoadFailure reason);

// The longest side of a movie's frame: an AVI stream header holds the frame's
// rectangle in 16-bit signed numbers. A picture that would make a frame with a
// longer side is refused from its header, before any pixel is decoded.
constexpr int kMaxMovieSide = 32767;

}  // namespace sw::gdi
