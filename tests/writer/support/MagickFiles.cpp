#include "MagickFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "AviProbe.h"

namespace sw::testing {

void Convert(const std::string& arguments) {
    const CommandResult result = RunCommand("/usr/bin/convert " + arguments + " 2>&1");
    ASSERT_EQ(result.status, 0) << arguments << "\n" << result.out;
}

Picture ReadWithImageMagick(const std::string& path) {
    const std::string source = "'" + path + "[0]'";
    const CommandResult size = RunCommand("/usr/bin/convert " + source +
                                          " -auto-orient -format '%w %h' info:");
    Picture picture;
    std::istringstream(size.out) >> picture.width >> picture.height;
    const CommandResult pixels =
        RunCommand("/usr/bin/convert " + source +
                   " -auto-orient -background black -alpha remove -alpha off -depth 8 bgr:-");
    picture.bgr.assign(pixels.out.begin(), pixels.out.end());
    EXPECT_EQ(picture.bgr.size(), size_t(picture.width) * picture.height * 3) << path;
    return picture;
}

Picture FromPixels(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
    Picture picture{width, height, {}};
    picture.bgr.reserve(pixels.size() * 3);
    for (uint32_t p : pixels) {
        picture.bgr.push_back(uint8_t(p));
        picture.bgr.push_back(uint8_t(p >> 8));
        picture.bgr.push_back(uint8_t(p >> 16));
    }
    return picture;
}

int LargestDifference(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height || a.bgr.size() != b.bgr.size()) return 256;
    int largest = 0;
    for (size_t i = 0; i < a.bgr.size(); ++i) largest = std::max(largest, std::abs(a.bgr[i] - b.bgr[i]));
    return largest;
}

std::vector<uint8_t> WithExifOrientation(const std::vector<uint8_t>& jpeg, uint16_t value) {
    // APP1 "Exif": a big-endian TIFF header and one IFD with one entry.
    const std::vector<uint8_t> app1 = {
        0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,           //
        'M', 'M', 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08,                //
        0x00, 0x01,                                                   // one entry
        0x01, 0x12, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01,               // orientation, SHORT, 1
        uint8_t(value >> 8), uint8_t(value), 0x00, 0x00,              //
        0x00, 0x00, 0x00, 0x00};                                      // no next IFD
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);  // SOI
    out.insert(out.end(), app1.begin(), app1.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace sw::testing
