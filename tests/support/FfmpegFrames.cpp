/*
 * Has ffmpeg write raw frames to standard output, which RunCommand collects; its error text is
 * dropped, leaving the status.
 */
#include "FfmpegFrames.h"

namespace sw::testing {

CommandResult DecodeRawWithFfmpeg(const std::string& path, const std::string& pixelFormat,
                                  const std::string& options) {
    return RunCommand("ffmpeg -nostdin -v error -i '" + path + "' " + options +
                      " -f rawvideo -pix_fmt " + pixelFormat + " - 2>/dev/null");
}

}  // namespace sw::testing
