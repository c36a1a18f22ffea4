/*
 * Words the warnings about picture sizes, strip remainders and missing capture times. Each public
 * function only builds and returns text, and printing is left to the caller. The private helpers
 * handle sizes, singular and plural, and the shortening of long file lists.
 */
#include "cli/RunWarnings.h"

namespace sw::cli {
namespace {

std::string SizeText(int32_t width, int32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string Counted(int32_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The pixels past the last whole cell along one side of the strip.
std::string LeftOutText(int32_t pixels, int32_t cells, const char* side, const char* line,
                        const char* lines) {
    // For 100 pixels and 3 cells this is 1, giving "the last 1 column of pixels is left out"; the
    // caller makes sure that cells is not 0.
    const int32_t left = pixels % cells;
    return "Warning: the strip's " + std::string(side) + " of " +
           Counted(pixels, "pixel", "pixels") + " does not divide into " +
           Counted(cells, "cell", "cells") + ": the last " + Counted(left, line, lines) +
           " of pixels " + (left == 1 ? "is" : "are") + " left out of every frame.";
}

// A night's time-lapse may leave thousands of files without a capture time:
// the first few show which, the count says how many.
std::string NamedFiles(const std::vector<std::string>& files) {
    constexpr size_t kNamed = 5;
    std::string text;
    for (size_t i = 0; i < files.size() && i < kNamed; ++i) text += (i > 0 ? ", " : "") + files[i];
    // Seven files give five names and "and 2 more"; with exactly five nothing is added.
    if (files.size() > kNamed) text += " and " + std::to_string(files.size() - kNamed) + " more";
    return text;
}

}  // namespace

std::string MixedSizeWarning(const std::string& file, int32_t width, int32_t height,
                             int32_t frameWidth, int32_t frameHeight) {
    return "Warning: the images have different sizes: " + file + " is " + SizeText(width, height) +
           ", the first image " + SizeText(frameWidth, frameHeight) +
           "; every frame keeps the first size, with the picture at its top left.";
}

std::vector<std::string> StripRemainderWarnings(int32_t stripWidth, int32_t stripHeight,
                                                int32_t cellsX, int32_t cellsY) {
    std::vector<std::string> warnings;
    // Returns before the divisions below, since a remainder by 0 is undefined, and a strip with
    // fewer pixels than cells would have cells of no pixels.
    if (cellsX < 1 || cellsY < 1 || stripWidth < cellsX || stripHeight < cellsY) return warnings;
    // The sides are tested separately, so one strip can give two warnings, columns first.
    if (stripWidth % cellsX != 0) {
        warnings.push_back(LeftOutText(stripWidth, cellsX, "width", "column", "columns"));
    }
    if (stripHeight % cellsY != 0) {
        warnings.push_back(LeftOutText(stripHeight, cellsY, "height", "row", "rows"));
    }
    return warnings;
}

std::string UndatedWarning(const std::vector<std::string>& files) {
    // The wording needs at least one file: an empty list would still give a sentence, starting
    // with "0 pictures".
    const bool one = files.size() == 1;
    std::string text = std::to_string(files.size()) +
                       (one ? " picture has no capture time; it is placed by its file date: "
                            : " pictures have no capture time; they are placed by their file dates: ");
    return text + NamedFiles(files);
}

std::string FileTimeStampWarning(const std::vector<std::string>& files) {
    const bool one = files.size() == 1;
    std::string text = std::to_string(files.size()) +
                       (one ? " picture has no capture time; its stamp shows its file's time: "
                            : " pictures have no capture time; their stamps show their files' times: ");
    return text + NamedFiles(files);
}

}  // namespace sw::cli
