/*
 * Encodes a picture with libheif and writes it to a file, with the orientation handed to the
 * encoder as an option. The pixels go in unturned, so a reader has to apply the orientation to
 * show the picture upright.
 */
#include "HeifFiles.h"

#include <gtest/gtest.h>
#include <libheif/heif.h>

namespace sw::testing {

void WriteOrientedHeif(const std::string& path, const Picture& picture, int orientation) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    ASSERT_EQ(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code,
              heif_error_Ok);
    heif_encoder_set_lossy_quality(encoder, 90);
    ASSERT_EQ(heif_image_create(picture.width, picture.height, heif_colorspace_RGB,
                                heif_chroma_interleaved_RGB, &image)
                  .code,
              heif_error_Ok);
    heif_image_add_plane(image, heif_channel_interleaved, picture.width, picture.height, 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint8_t* bgr = picture.At(x, y);
            // Rows are stepped by libheif's stride, which can be longer than width * 3 because of
            // padding.
            uint8_t* rgb = plane + ptrdiff_t(y) * stride + x * 3;
            rgb[0] = bgr[2];
            rgb[1] = bgr[1];
            rgb[2] = bgr[0];
        }
    }
    heif_encoding_options* options = heif_encoding_options_alloc();
    // The cast works because libheif numbers its orientations 1 to 8 as EXIF does.
    options->image_orientation = heif_orientation(orientation);
    // EXPECT rather than ASSERT, so a failure is reported and the releases below still run.
    EXPECT_EQ(heif_context_encode_image(context, image, encoder, options, nullptr).code, heif_error_Ok);
    EXPECT_EQ(heif_context_write_to_file(context, path.c_str()).code, heif_error_Ok);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
}

}  // namespace sw::testing
