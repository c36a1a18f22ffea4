#pragma once

// Picture files made and read back by ImageMagick, the reference the picture
// reader is held to.

#include <cstdint>
#include <string>
#include <vector>

#include "Picture.h"
#include "platform/gdi/Picture.h"

namespace sw::testing {

// Runs /usr/bin/convert with the arguments; fails the test when it fails.
void Convert(const std::string& arguments);

// The first picture of the file as ImageMagick reads it: orientation tag
// applied, transparency laid over black, 8 bits a channel.
Picture ReadWithImageMagick(const std::string& path);

// The pixels of a decoded picture (display format) as a 24-bit picture.
Picture FromDecoded(const gdi::Picture& decoded);

// The reverse: a 24-bit picture as a display-format picture.
gdi::Picture ToDisplayPicture(const Picture& picture);

// The largest difference of any channel of two pictures of one size; 256
// when the sizes differ.
int LargestDifference(const Picture& a, const Picture& b);

// A JPEG file's bytes with an EXIF block whose orientation tag is `value`.
std::vector<uint8_t> WithExifOrientation(const std::vector<uint8_t>& jpeg, uint16_t value);

// Gives a JPEG an EXIF capture time through exiftool: DateTimeOriginal as
// "2024:05:01 12:00:03", and SubSecTimeOriginal when `subSecond` is given.
void TagCaptureTime(const std::string& path, const std::string& taken,
                    const std::string& subSecond = "");

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace sw::testing
