/*
 * Makes, tags and reads picture files through command-line tools, and converts between the tests'
 * 3-byte pixels and the 4-byte display format. The commands run through RunCommand, whose status
 * and output decide whether the test fails. Both picture types keep blue, green, red order, so
 * conversion only adds or drops the fourth byte.
 */
#include "MagickFiles.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "AviProbe.h"

namespace sw::testing {

void Convert(const std::string& arguments) {
    // Standard error joins the output so that the tool's own message appears in the failure text.
    const CommandResult result = RunCommand("/usr/bin/convert " + arguments + " 2>&1");
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_EQ(result.status, 0) << arguments << "\n" << result.out;
}

void TagCaptureTime(const std::string& path, const std::string& taken, const std::string& subSecond) {
    const CommandResult tagged =
        RunCommand("exiftool -q -overwrite_original -DateTimeOriginal='" + taken + "'" +
                   (subSecond.empty() ? "" : " -SubSecTimeOriginal=" + subSecond) + " '" + path +
                   "' 2>&1");
    ASSERT_EQ(tagged.status, 0) << path << "\n" << tagged.out;
}

Picture ReadWithImageMagick(const std::string& path) {
    // The [0] picks the first frame of a file that holds several.
    const std::string source = "'" + path + "[0]'";
    // The size is asked for after auto-orient, as the pixels are: a 40 by 30 file tagged 6 reports
    // 30 by 40.
    const CommandResult size = RunCommand("/usr/bin/convert " + source +
                                          " -auto-orient -format '%w %h' info:");
    Picture picture;
    std::istringstream(size.out) >> picture.width >> picture.height;
    const CommandResult pixels =
        RunCommand("/usr/bin/convert " + source +
                   " -auto-orient -background black -alpha remove -alpha off -depth 8 bgr:-");
    picture.bgr.assign(pixels.out.begin(), pixels.out.end());
    // Raw bgr output has no header, so its length is the one check that it fits the size read
    // before.
    EXPECT_EQ(picture.bgr.size(), size_t(picture.width) * picture.height * 3) << path;
    return picture;
}

Picture FromDecoded(const gdi::Picture& decoded) {
    Picture picture{decoded.width, decoded.height, {}};
    for (int32_t y = 0; y < decoded.height; ++y) {
        const uint8_t* row = decoded.Row(y);
        for (int32_t x = 0; x < decoded.width; ++x) {
            EXPECT_EQ(row[4 * x + 3], 0xFF) << "opaque display pixels";
            picture.bgr.insert(picture.bgr.end(), row + 4 * x, row + 4 * x + 3);
        }
    }
    return picture;
}

gdi::Picture ToDisplayPicture(const Picture& picture) {
    gdi::Picture display = gdi::NewBgrxPicture(picture.width, picture.height);
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            uint8_t* out = display.Row(y) + 4 * x;
            std::copy(picture.At(x, y), picture.At(x, y) + 3, out);
            out[3] = 0xFF;
        }
    }
    return display;
}

int LargestDifference(const Picture& a, const Picture& b) {
    // 256 is out of reach for 8-bit channels, whose largest difference is 255, so no tolerance up
    // to that lets a size mismatch pass.
    if (a.width != b.width || a.height != b.height || a.bgr.size() != b.bgr.size()) return 256;
    int largest = 0;
    for (size_t i = 0; i < a.bgr.size(); ++i) largest = std::max(largest, std::abs(a.bgr[i] - b.bgr[i]));
    return largest;
}

// The segment length 0x22 is 34: 2 for the length itself, 6 for "Exif" and its zeros, 8 for the
// TIFF header, 2 for the entry count, 12 for the entry and 4 for the next offset. The value is a
// SHORT at the front of its 4-byte field, so 6 is stored as 0, 6, 0, 0.
std::vector<uint8_t> WithExifOrientation(const std::vector<uint8_t>& jpeg, uint16_t value) {
    // APP1 "Exif": a big-endian TIFF header and one IFD with one entry.
    const std::vector<uint8_t> app1 = {
        0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,           //
        'M', 'M', 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08,                //
        0x00, 0x01,                                                   // one entry
        0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01,               // orientation, SHORT, 1
        uint8_t(value >> 8), uint8_t(value), 0x00, 0x00,              //
        0x00, 0x00, 0x00, 0x00};                                      // no next IFD
    // The input must hold at least the two SOI bytes. The new segment goes right behind them,
    // ahead of the file's own segments.
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);  // SOI
    out.insert(out.end(), app1.begin(), app1.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace sw::testing
