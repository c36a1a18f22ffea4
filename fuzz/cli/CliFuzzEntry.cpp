/*
 * Turns fuzz bytes into a folder of picture files and a command line, then parses that line and
 * makes the movie within the process. The first byte picks the settings and WritePictures spends
 * the rest on files; an input too short for one picture ends there. Pictures and movie share the
 * scratch folder, so it is emptied first and what stands in it afterwards is this run's doing. A
 * broken promise aborts through Require, while a run that merely fails with a message is accepted.
 */
#include "cli/CliFuzzEntry.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/MovieRun.h"

namespace sw::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtensions[] = {"bmp", "png", "jpg", "gif", "tga", "ppm",
                                       "pgm", "pbm", "tif", "webp", "pnm", "jpeg"};
constexpr const char* kPalettes[] = {"16", "halftone", "websafe", "optimal", "optimal:2", "optimal:17"};
constexpr const char* kDitherings[] = {"none", "fs", "ordered"};
constexpr size_t kMostPictures = 8;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A folder private to this process, emptied before each input and removed
// at exit, on a memory file system when there is one. Its name is never
// destroyed: the exit handler that removes the folder runs after the static
// objects made before it are gone.
const std::string& Scratch() {
    static const std::string& folder = *new std::string([] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string path = std::string(base) + "/stillweave-fuzz-cli-" + std::to_string(::getpid());
        std::atexit([] { std::error_code ignored; fs::remove_all(Scratch(), ignored); });
        return path;
    }());
    return folder;
}

// Writes the pictures the bytes hold into `pictures`; how many.
size_t WritePictures(const uint8_t* data, size_t size, const std::string& pictures) {
    size_t at = 0, count = 0;
    while (count < kMostPictures && at + 3 <= size) {
        // The remainder makes every byte value name a form: with twelve extensions, 13 gives index
        // 1, "png".
        const char* extension = kExtensions[data[at] % std::size(kExtensions)];
        // The stored length is cut to what is left: with 10 bytes from here on and a stored 500,
        // the picture gets 7. The loop's test for three header bytes keeps this subtraction from
        // wrapping below zero.
        const size_t length = std::min<size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        at += 3;
        char name[32];
        // The number keeps two pictures of the same form from overwriting each other.
        std::snprintf(name, sizeof name, "/p%zu.%s", count, extension);
        std::ofstream(pictures + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data + at), std::streamsize(length));
        at += length;
        ++count;
    }
    return count;
}

}  // namespace

void RunCliOverPictures(const uint8_t* data, size_t size) {
    if (size < 1) return;
    const std::string folder = Scratch();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder + "/pictures");
    const uint8_t settings = data[0];
    if (WritePictures(data + 1, size - 1, folder + "/pictures") == 0) return;

    const bool deep = (settings & 0x80) != 0;
    // MRLE is asked for only at 8 bits; a deep run gets "DIB " whatever bit 0x40 says. The blank
    // belongs to the code, which has four characters.
    std::vector<std::string> arguments = {
        "-y", "--dir", folder + "/pictures", "--bpp", deep ? "24" : "8",
        "--codec", (settings & 0x40) && !deep ? "MRLE" : "DIB "};
    if (!deep) {
        // The palette comes from the whole byte and the dithering from the bits above the lowest
        // three: settings 0x4B (75) gives palette 3, "optimal", and dithering 9 % 3 = 0, "none",
        // with MRLE.
        arguments.insert(arguments.end(), {"--palette", kPalettes[settings % std::size(kPalettes)],
                                           "--dither", kDitherings[(settings >> 3) % 3]});
    }
    arguments.push_back(folder + "/movie.avi");
    const cli::ParsedArguments parsed = cli::ParseArguments(arguments);
    Require(parsed.options.has_value(), "the arguments parse");

    std::ostringstream messages;
    const int status = cli::MakeMovie(*parsed.options, messages, false);
    Require(status == 0 || status == 1, "the run ends done or failed");
    Require(status != 0 || fs::file_size(folder + "/movie.avi", ignored) > 0, "a done run leaves a movie");
    Require(status == 0 || !messages.str().empty(), "a failed run says why");
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A prefix test, so a temporary name with anything after ".movie.avi" is caught, while
        // "movie.avi" itself has no leading dot and passes.
        Require(entry.path().filename().string().rfind(".movie.avi", 0) != 0, "no temporary file is left");
    }
}

}  // namespace sw::fuzz
