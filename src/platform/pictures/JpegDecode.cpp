#include "platform/pictures/JpegDecode.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/pictures/Completeness.h"
#include "platform/pictures/Orientation.h"

namespace sw::pictures::detail {

namespace {

// libjpeg reports a fatal error through a callback that must not return;
// the jump leads back to the one function that set it, whose frame holds no
// object with a destructor.
struct Session {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    bool endedEarly = false;
    gdi::Picture picture;
    gdi::LoadFailure failure = gdi::LoadFailure::kNone;
    bool leftToQt = false;
};

[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(static_cast<Session*>(info->client_data)->jump, 1);
}

// Warnings are damage the decoder works around, as Qt's reader does; only
// the data ending before the pixels do (which the decoder fills with grey)
// is a failure. Nothing is printed.
void Warn(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        static_cast<Session*>(info->client_data)->endedEarly = true;
    }
}

bool WithinCap(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

int OrientationOf(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1) continue;
        const int orientation = ExifOrientation(marker->data, marker->data_length);
        if (orientation != 1) return orientation;
    }
    return 1;
}

// Everything between setjmp and its jump: reads the header, checks the size
// against the cap before any pixel memory is taken, and decodes the rows
// into the picture. Returns the orientation to apply.
int Decode(Session& s, const uint8_t* data, size_t size, const SizeNeeded& needed) {
    if (setjmp(s.jump)) {
        s.failure = s.failure == gdi::LoadFailure::kNone ? kCutShort : s.failure;
        return 1;
    }
    jpeg_create_decompress(&s.info);
    jpeg_mem_src(&s.info, data, static_cast<unsigned long>(size));
    jpeg_save_markers(&s.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&s.info, TRUE);
    if (s.info.jpeg_color_space == JCS_CMYK || s.info.jpeg_color_space == JCS_YCCK) {
        s.leftToQt = true;
        return 1;
    }
    if (!WithinCap(s.info.image_width, s.info.image_height)) {
        s.failure = kTooLarge;
        return 1;
    }
    const int orientation = OrientationOf(s.info);
    const PictureSize stored{int32_t(s.info.image_width), int32_t(s.info.image_height)};
    s.info.scale_num = unsigned(ShrinkEighths(stored, TurnsSideways(orientation), needed));
    s.info.scale_denom = 8;
    s.info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&s.info);
    s.picture = gdi::NewBgrxPicture(int32_t(s.info.output_width), int32_t(s.info.output_height));
    if (!s.picture) {
        s.failure = gdi::LoadFailure::kOutOfMemory;
        return 1;
    }
    while (s.info.output_scanline < s.info.output_height) {
        JSAMPROW row = s.picture.Row(int32_t(s.info.output_scanline));
        jpeg_read_scanlines(&s.info, &row, 1);
    }
    jpeg_finish_decompress(&s.info);
    return orientation;
}

}  // namespace

bool LooksLikeJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

int ShrinkEighths(PictureSize stored, bool sideways, const SizeNeeded& needed) {
    if (!needed) return 8;
    const PictureSize upright = sideways ? PictureSize{stored.height, stored.width} : stored;
    const PictureSize want = needed(upright);
    const PictureSize least = sideways ? PictureSize{want.height, want.width} : want;
    int eighths = 1;
    while (eighths < 8 && (int64_t(stored.width) * eighths / 8 < least.width ||
                           int64_t(stored.height) * eighths / 8 < least.height)) {
        ++eighths;
    }
    return eighths;
}

std::optional<gdi::Picture> DecodeJpeg(const uint8_t* data, size_t size, gdi::LoadFailure* why,
                                       const SizeNeeded& needed) {
    const auto failed = [why](gdi::LoadFailure reason) {
        if (why) *why = reason;
        return gdi::Picture{};
    };
    switch (CheckCompleteness(data, size)) {
        case Completeness::kTooLarge: return failed(kTooLarge);
        case Completeness::kEndsEarly: return failed(kCutShort);
        case Completeness::kWhole: break;
    }
    Session s;
    s.info.err = jpeg_std_error(&s.errors);
    s.errors.error_exit = Fail;
    s.errors.emit_message = Warn;
    s.info.client_data = &s;
    const int orientation = Decode(s, data, size, needed);
    jpeg_destroy_decompress(&s.info);
    if (s.leftToQt) return std::nullopt;
    if (s.endedEarly && s.failure == gdi::LoadFailure::kNone) s.failure = kCutShort;
    if (s.failure != gdi::LoadFailure::kNone) return failed(s.failure);
    gdi::Picture upright = Upright(std::move(s.picture), orientation);
    if (!upright) return failed(gdi::LoadFailure::kOutOfMemory);
    return upright;
}

}  // namespace sw::pictures::detail
