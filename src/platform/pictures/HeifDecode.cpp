#include "platform/pictures/HeifDecode.h"

#include <libheif/heif.h>

#include <algorithm>
#include <memory>

#include "platform/pictures/HeifClaims.h"
#include "platform/pictures/Picture.h"

namespace sw::pictures::detail {
namespace {

// libheif counts its users; one for the program's life keeps its decoders
// registered for every thread.
[[maybe_unused]] const bool kHeifReady = [] {
    heif_init(nullptr);
    return true;
}();

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;
using Image = std::unique_ptr<heif_image, ImageRelease>;

// libheif's verdict in our words.
gdi::LoadFailure ReasonOf(const heif_error& error) {
    switch (error.code) {
        case heif_error_Input_does_not_exist: return kCannotOpen;
        case heif_error_Unsupported_filetype: return kNotAPicture;
        case heif_error_Unsupported_feature: return gdi::LoadFailure::kUnsupportedForm;
        case heif_error_Memory_allocation_error:
            return error.subcode == heif_suberror_Security_limit_exceeded ? kTooLarge
                                                                          : gdi::LoadFailure::kOutOfMemory;
        case heif_error_Invalid_input:
            return error.subcode == heif_suberror_End_of_data ? kCutShort : gdi::LoadFailure::kDamaged;
        default: return gdi::LoadFailure::kDamaged;
    }
}

bool WithinCap(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

Context NewContext() {
    Context context(heif_context_alloc());
    // Refused before anything of that size is allocated.
    if (context) heif_context_set_maximum_image_size_limit(context.get(), kMaxSide);
    return context;
}

// The primary image of a read context, or why there is none.
Handle PrimaryImage(heif_context* context, gdi::LoadFailure& why) {
    heif_image_handle* handle = nullptr;
    const heif_error error = heif_context_get_primary_image_handle(context, &handle);
    if (error.code != heif_error_Ok) why = ReasonOf(error);
    return Handle(handle);
}

// Whether the file's top-level boxes reach past its end: a copy cut short,
// which libheif calls invalid input of one kind or another.
bool BoxesEndEarly(const uint8_t* data, size_t size) {
    const auto word = [data](size_t at) {
        return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3];
    };
    size_t at = 0;
    while (at + 8 <= size) {
        uint64_t length = word(at);
        if (length == 1) {
            if (at + 16 > size) return true;
            length = uint64_t(word(at + 8)) << 32 | word(at + 12);
        } else if (length == 0) {
            return false;  // to the end of the file
        }
        if (length < 8) return false;  // not a box: damaged, not cut
        if (length > size - at) return true;
        at += size_t(length);
    }
    return at != size;
}

gdi::Picture Failed(gdi::LoadFailure* why, gdi::LoadFailure reason) {
    if (why) *why = reason;
    return {};
}

// Interleaved RGB or RGBA rows into display BGRX, alpha over black.
gdi::Picture FromPlane(const uint8_t* plane, int stride, int width, int height, bool alpha) {
    gdi::Picture picture = gdi::NewBgrxPicture(width, height);
    if (!picture) return picture;
    const int step = alpha ? 4 : 3;
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = plane + ptrdiff_t(y) * stride;
        uint8_t* out = picture.Row(y);
        for (int x = 0; x < width; ++x, in += step, out += 4) {
            const uint32_t a = alpha ? in[3] : 255;
            out[0] = uint8_t((in[2] * a + 127) / 255);
            out[1] = uint8_t((in[1] * a + 127) / 255);
            out[2] = uint8_t((in[0] * a + 127) / 255);
            out[3] = 0xFF;
        }
    }
    return picture;
}

}  // namespace

bool LooksLikeHeif(const uint8_t* data, size_t size) {
    if (size < 12) return false;
    const heif_filetype_result type = heif_check_filetype(data, int(size < 64 ? size : 64));
    return type == heif_filetype_yes_supported || type == heif_filetype_yes_unsupported;
}

std::optional<gdi::PictureSize> HeifSize(const std::string& path, gdi::LoadFailure* why) {
    const Context context = NewContext();
    gdi::LoadFailure reason = gdi::LoadFailure::kOutOfMemory;
    if (context) {
        const heif_error error = heif_context_read_from_file(context.get(), path.c_str(), nullptr);
        reason = error.code == heif_error_Ok ? gdi::LoadFailure::kNone : ReasonOf(error);
    }
    const Handle handle = reason == gdi::LoadFailure::kNone ? PrimaryImage(context.get(), reason) : nullptr;
    if (handle) {
        const int width = heif_image_handle_get_width(handle.get());
        const int height = heif_image_handle_get_height(handle.get());
        if (WithinCap(width, height)) return gdi::PictureSize{width, height};
        reason = kTooLarge;
    }
    if (why) *why = reason;
    return std::nullopt;
}

gdi::Picture DecodeHeif(const uint8_t* data, size_t size, gdi::LoadFailure* why) {
    // A grid's canvas or a coded picture over the cap is refused here: libheif
    // would allocate it before it looked at the tiles.
    if (!HeifClaimsWithinCap(data, size)) return Failed(why, kTooLarge);
    const Context context = NewContext();
    if (!context) return Failed(why, gdi::LoadFailure::kOutOfMemory);
    const heif_error read = heif_context_read_from_memory_without_copy(context.get(), data, size, nullptr);
    if (read.code != heif_error_Ok) {
        const bool cut = read.code == heif_error_Invalid_input && BoxesEndEarly(data, size);
        return Failed(why, cut ? kCutShort : ReasonOf(read));
    }
    gdi::LoadFailure reason = gdi::LoadFailure::kNone;
    const Handle handle = PrimaryImage(context.get(), reason);
    if (!handle) return Failed(why, reason);
    if (!WithinCap(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()))) {
        return Failed(why, kTooLarge);
    }
    // The coded picture may claim another size than the file's boxes: no
    // larger than they say (whole coding blocks of 64 pixels), or a file of a
    // few hundred bytes has the decoder allocate gigabytes.
    const int largest = std::max(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    heif_context_set_maximum_image_size_limit(context.get(), (largest + 63) / 64 * 64 + 64);
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    heif_image* decoded = nullptr;
    const heif_error error =
        heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    const Image image(decoded);
    if (error.code != heif_error_Ok || !image) {
        return Failed(why, BoxesEndEarly(data, size) ? kCutShort : ReasonOf(error));
    }
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!plane || !WithinCap(width, height) || stride < width * (alpha ? 4 : 3)) {
        return Failed(why, gdi::LoadFailure::kDamaged);
    }
    gdi::Picture picture = FromPlane(plane, stride, width, height, alpha);
    if (!picture) return Failed(why, gdi::LoadFailure::kOutOfMemory);  // the size is within the cap
    return picture;
}

}  // namespace sw::pictures::detail
