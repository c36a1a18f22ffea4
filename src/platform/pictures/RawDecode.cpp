#include "platform/pictures/RawDecode.h"

#include <libraw/libraw.h>

#include <atomic>
#include <memory>
#include <string_view>

#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureFormats.h"

namespace sw::pictures::detail {
namespace {

std::atomic<bool>& HalfSize() {
    static std::atomic<bool> half{false};
    return half;
}

// libraw's own allocations for one file; a sensor at the pixel cap with
// 16 bits a cell and its four-colour working image stays below it.
constexpr unsigned kRawMemoryMiB = unsigned((kMaxPixels * 8 * 2) >> 20);

struct Close {
    void operator()(libraw_data_t* raw) const { libraw_close(raw); }
};
using Raw = std::unique_ptr<libraw_data_t, Close>;
struct ClearImage {
    void operator()(libraw_processed_image_t* image) const { libraw_dcraw_clear_mem(image); }
};

// The starts of the RAW forms libraw reads: TIFF (DNG, CR2, NEF, ARW),
// Olympus' and Panasonic's TIFF variants, Fujifilm's RAF and Canon's CR3.
bool LooksLikeRaw(const uint8_t* data, size_t size) {
    const auto starts = [&](std::string_view magic, size_t at = 0) {
        return size >= at + magic.size() && std::string_view(reinterpret_cast<const char*>(data) + at,
                                                             magic.size()) == magic;
    };
    using namespace std::string_view_literals;
    return starts("II*\0"sv) || starts("MM\0*"sv) || starts("IIRO"sv) || starts("IIRS"sv) ||
           starts("IIU\0"sv) || starts("FUJIFILM"sv) || starts("ftypcrx "sv, 4);
}

// libraw's own complaints go to standard error; ours name the file.
void Quiet(void*, const char*, const int) {}

gdi::LoadFailure ReasonOf(int error) {
    switch (error) {
        case LIBRAW_FILE_UNSUPPORTED: return gdi::LoadFailure::kUnsupportedForm;
        case LIBRAW_IO_ERROR: return kCutShort;
        case LIBRAW_UNSUFFICIENT_MEMORY: return gdi::LoadFailure::kOutOfMemory;
        case LIBRAW_TOO_BIG:
        case LIBRAW_MEMPOOL_OVERFLOW: return kTooLarge;
        default: return gdi::LoadFailure::kDamaged;
    }
}

// Camera white balance, sRGB primaries and the sRGB curve (dcraw's default
// curve is BT.709's), 8 bits; libraw's other defaults (its brightness
// scaling among them) as dcraw develops.
Raw NewRaw() {
    Raw raw(libraw_init(0));
    if (!raw) return raw;
    raw->params.use_camera_wb = 1;
    raw->params.output_color = 1;  // sRGB
    raw->params.gamm[0] = 1 / 2.4;
    raw->params.gamm[1] = 12.92;
    raw->params.output_bps = 8;
    raw->params.half_size = HalfSize().load() ? 1 : 0;
    raw->params.max_raw_memory_mb = kRawMemoryMiB;
    libraw_set_dataerror_handler(raw.get(), Quiet, nullptr);
    return raw;
}

// Whether the sensor and the picture it makes stay within the cap, once
// the file is open.
gdi::LoadFailure CheckSensor(const libraw_data_t* raw) {
    const int64_t sensor = int64_t(raw->sizes.raw_width) * raw->sizes.raw_height;
    const int64_t picture = int64_t(raw->sizes.width) * raw->sizes.height;
    if (sensor <= 0 || picture <= 0) return gdi::LoadFailure::kDamaged;
    return sensor > kMaxPixels * 2 || picture > kMaxPixels ? kTooLarge : gdi::LoadFailure::kNone;
}

// The size the developed picture will have (turned, halved), once the file
// is open. libraw's size arithmetic leaves the file fit for nothing else.
std::optional<gdi::PictureSize> DevelopedSize(libraw_data_t* raw, gdi::LoadFailure& why) {
    if ((why = CheckSensor(raw)) != gdi::LoadFailure::kNone) return std::nullopt;
    if (const int error = libraw_adjust_sizes_info_only(raw); error != LIBRAW_SUCCESS) {
        why = ReasonOf(error);
        return std::nullopt;
    }
    const int64_t width = raw->sizes.iwidth;
    const int64_t height = raw->sizes.iheight;
    if (width <= 0 || height <= 0) {
        why = gdi::LoadFailure::kDamaged;
        return std::nullopt;
    }
    if (width * height > kMaxPixels) {
        why = kTooLarge;
        return std::nullopt;
    }
    return gdi::PictureSize{int32_t(width), int32_t(height)};
}

gdi::Picture Failed(gdi::LoadFailure* why, gdi::LoadFailure reason) {
    if (why) *why = reason;
    return {};
}

// libraw's developed RGB (or grey) rows into display BGRX.
gdi::Picture FromDeveloped(const libraw_processed_image_t& image) {
    gdi::Picture picture = gdi::NewBgrxPicture(image.width, image.height);
    if (!picture) return picture;
    const int step = image.colors;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* in = image.data + size_t(y) * image.width * size_t(step);
        uint8_t* out = picture.Row(y);
        for (int x = 0; x < image.width; ++x, in += step, out += 4) {
            out[0] = in[step == 3 ? 2 : 0];
            out[1] = in[step == 3 ? 1 : 0];
            out[2] = in[0];
            out[3] = 0xFF;
        }
    }
    return picture;
}

}  // namespace

bool IsRawName(std::string_view path) {
    for (const std::string_view extension : {"dng", "cr2", "cr3", "nef", "arw", "orf", "rw2", "raf"}) {
        if (HasExtension(path, extension)) return true;
    }
    return false;
}

std::optional<gdi::PictureSize> RawSize(const std::string& path, gdi::LoadFailure* why) {
    const Raw raw = NewRaw();
    gdi::LoadFailure reason = gdi::LoadFailure::kOutOfMemory;
    if (raw) {
        const int error = libraw_open_file(raw.get(), path.c_str());
        if (error == LIBRAW_SUCCESS) {
            if (auto size = DevelopedSize(raw.get(), reason)) return size;
        } else {
            reason = error == LIBRAW_IO_ERROR ? kCannotOpen : ReasonOf(error);
        }
    }
    if (why) *why = reason;
    return std::nullopt;
}

gdi::Picture DecodeRaw(const uint8_t* data, size_t size, gdi::LoadFailure* why) {
    const Raw raw = NewRaw();
    if (!raw) return Failed(why, gdi::LoadFailure::kOutOfMemory);
    if (size == 0) return Failed(why, gdi::LoadFailure::kEmpty);
    // libraw reads the buffer, never writes it.
    int error = libraw_open_buffer(raw.get(), const_cast<uint8_t*>(data), size);
    if (error != LIBRAW_SUCCESS) return Failed(why, LooksLikeRaw(data, size) ? ReasonOf(error) : kNotAPicture);
    if (const gdi::LoadFailure reason = CheckSensor(raw.get()); reason != gdi::LoadFailure::kNone) {
        return Failed(why, reason);
    }
    if ((error = libraw_unpack(raw.get())) != LIBRAW_SUCCESS) return Failed(why, ReasonOf(error));
    if ((error = libraw_dcraw_process(raw.get())) != LIBRAW_SUCCESS) return Failed(why, ReasonOf(error));
    const std::unique_ptr<libraw_processed_image_t, ClearImage> image(
        libraw_dcraw_make_mem_image(raw.get(), &error));
    if (!image || error != LIBRAW_SUCCESS) return Failed(why, ReasonOf(error));
    const bool usable = image->type == LIBRAW_IMAGE_BITMAP && image->bits == 8 &&
                        (image->colors == 3 || image->colors == 1) &&
                        size_t(image->width) * image->height * image->colors <= image->data_size;
    if (!usable) return Failed(why, gdi::LoadFailure::kUnsupportedForm);
    if (int64_t(image->width) * image->height > kMaxPixels) return Failed(why, kTooLarge);
    gdi::Picture picture = FromDeveloped(*image);
    // Sides of 16 bits and pixels within the cap: only memory can be missing.
    if (!picture) return Failed(why, gdi::LoadFailure::kOutOfMemory);
    return picture;
}

}  // namespace sw::pictures::detail

namespace sw::pictures {

void SetRawHalfSize(bool half) {
    detail::HalfSize().store(half);
}

}  // namespace sw::pictures
