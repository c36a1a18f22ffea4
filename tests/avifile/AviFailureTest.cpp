/*
 * Exercises the error paths of the AVI writing functions: bad handles, refused formats, misplaced
 * samples, a full disk and a rename that fails. Most tests go through OpenMovie, which opens a
 * file, a video stream on it and a compressed stream over that, after which a test sets the
 * format, writes frames and closes. Results are checked by status code and then on disk, with
 * ffprobe, the RIFF reader or a look at the folder, since a refused call must also leave the right
 * file behind.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "Movies.h"
#include "RiffReader.h"
#include "Tools.h"
#include "platform/avifile/AviFile.h"
#include "platform/avifile/ReplacingFile.h"
#include "platform/vcm/FourCCs.h"

namespace {

using namespace sw::testing;
using namespace sw::avifile;
using sw::vcm::MakeCode;

// Rate over scale is the frame rate: 2500000 / 100000 = 25 frames a second. dwLength stays zero,
// so the writer has to count the samples itself.
AVISTREAMINFO VideoInfo(int32_t width, int32_t height) {
    AVISTREAMINFO info{};
    info.fccType = MakeCode("vids");
    info.dwScale = 100000;
    info.dwRate = 2500000;
    info.rcFrame = {0, 0, width, height};
    return info;
}

// A file with its video stream and a compressed stream over it.
struct OpenMovie {
    PAVIFILE file;
    PAVISTREAM video;
    PAVISTREAM compressed;

    // Uses EXPECT because ASSERT returns from the function, which a constructor does not allow. A
    // failed step therefore does not stop the ones after it. `handler` must have at least four
    // characters, as exactly four bytes are copied.
    OpenMovie(const std::string& path, const char* handler) {
        EXPECT_EQ(AVIFileOpen(&file, path.c_str(), OF_WRITE | OF_CREATE, nullptr), AVIERR_OK);
        const AVISTREAMINFO info = VideoInfo(8, 8);
        EXPECT_EQ(AVIFileCreateStream(file, &video, &info), AVIERR_OK);
        AVICOMPRESSOPTIONS options{};
        options.fccType = info.fccType;
        std::memcpy(&options.fccHandler, handler, 4);
        EXPECT_EQ(AVIMakeCompressedStream(&compressed, video, &options, nullptr), AVIERR_OK);
    }
    // Passes on the status unchecked, so that tests can expect a refusal. It has to succeed before
    // Write can.
    int32_t SetFormat(uint16_t bits) {
        const auto format = FrameFormat(bits, 8, 8);
        return AVIStreamSetFormat(compressed, 0, format.data(), int32_t(format.size()));
    }
    // Writes one sample per call. A `sample` of -1 means the next free place.
    int32_t Write(int32_t sample, const std::vector<uint8_t>& frame) {
        return AVIStreamWrite(compressed, sample, 1, frame.data(), int32_t(frame.size()), 0,
                              nullptr, nullptr);
    }
    // Releases in the reverse order of creation. The streams hold references to the file, so the
    // last call is the one that completes it, and its result is 0 on success or the error met
    // while finishing. The handles keep their old values afterwards, which lets a test use them as
    // released ones.
    int32_t Close() {
        AVIStreamRelease(compressed);
        AVIStreamRelease(video);
        return AVIFileRelease(file);
    }
};

TEST(AviFailures, OpeningInAMissingFolderOrForReadingFails) {
    TempFolder folder;
    PAVIFILE file{};
    EXPECT_EQ(AVIFileOpen(&file, folder.File("no/such.avi").c_str(), OF_WRITE | OF_CREATE,
                          nullptr),
              AVIERR_FILEOPEN);
    EXPECT_FALSE(file);
    // Mode 0 asks for reading. Here and for the null handle below, only a negative status is
    // required, not a particular code.
    EXPECT_LT(AVIFileOpen(&file, folder.File("a.avi").c_str(), 0, nullptr), 0);
    EXPECT_LT(AVIFileOpen(nullptr, folder.File("a.avi").c_str(), OF_WRITE | OF_CREATE, nullptr), 0);
}

TEST(AviFailures, NullAndReleasedHandlesFailWithoutHarm) {
    TempFolder folder;
    OpenMovie movie(folder.File("a.avi"), "DIB ");
    EXPECT_EQ(movie.Close(), 0);
    const AVISTREAMINFO info = VideoInfo(8, 8);
    PAVISTREAM stream;
    // `movie.file` still holds the released value, while PAVIFILE{} on the next line is null; both
    // must give the same status.
    EXPECT_EQ(AVIFileCreateStream(movie.file, &stream, &info), AVIERR_BADHANDLE);
    EXPECT_EQ(AVIFileCreateStream(PAVIFILE{}, &stream, &info), AVIERR_BADHANDLE);
    const auto frame = MakeFrame(24, 8, 8, 0);
    EXPECT_EQ(movie.Write(0, frame), AVIERR_BADHANDLE);
    EXPECT_EQ(movie.SetFormat(24), AVIERR_BADHANDLE);
    EXPECT_EQ(AVIStreamRelease(movie.compressed), AVIERR_BADHANDLE);
    EXPECT_EQ(AVIFileRelease(movie.file), AVIERR_BADHANDLE);
}

TEST(AviFailures, CompressorsRefuseFormatsTheyCannotTake) {
    TempFolder folder;
    struct Case {
        const char* handler;
        uint16_t bits;
    };
    for (const Case& c : {Case{"MRLE", 24}, Case{"MJPG", 8}, Case{"DIB ", 16}, Case{"MRLE", 16},
                          Case{"H264", 32}}) {
        // Opened anew in each round, always under the same name. That works because the Close
        // below leaves the folder empty.
        OpenMovie movie(folder.File("a.avi"), c.handler);
        EXPECT_EQ(movie.SetFormat(c.bits), AVIERR_BADFORMAT) << c.handler << ' ' << c.bits;
        // Nothing can be written without a format, and a file without one is
        // no movie: it is not left behind.
        EXPECT_LT(movie.Write(0, MakeFrame(24, 8, 8, 0)), 0);
        // Leaving no file behind is not an error: the release still reports 0.
        EXPECT_EQ(movie.Close(), 0);
        EXPECT_TRUE(std::filesystem::is_empty(folder.File("")));
    }
}

TEST(AviFailures, UnknownCompressorIsRefusedWhenTheStreamIsMade) {
    TempFolder folder;
    PAVIFILE file;
    ASSERT_EQ(AVIFileOpen(&file, folder.File("a.avi").c_str(), OF_WRITE | OF_CREATE, nullptr), 0);
    const AVISTREAMINFO info = VideoInfo(8, 8);
    PAVISTREAM video;
    ASSERT_EQ(AVIFileCreateStream(file, &video, &info), 0);
    // The handler is looked up when the compressed stream is made, before a format is known, so
    // this fails earlier than the format refusals above.
    AVICOMPRESSOPTIONS options{};
    options.fccHandler = MakeCode("QQQQ");
    PAVISTREAM compressed;
    EXPECT_EQ(AVIMakeCompressedStream(&compressed, video, &options, nullptr), AVIERR_NOCOMPRESSOR);
    EXPECT_FALSE(compressed);
    EXPECT_EQ(AVIStreamRelease(video), 1);  // the caller's file reference is left
    EXPECT_EQ(AVIFileRelease(file), 0);
}

// Empty samples (a held picture) keep their places behind the frames a
// threaded compressor still holds; an earlier place is refused as for frames.
TEST(AviFailures, EmptySamplesKeepTheirPlacesAndEarlierOnesAreRefused) {
    TempFolder folder;
    OpenMovie movie(folder.File("held.avi"), "MJPG");
    ASSERT_EQ(movie.SetFormat(24), AVIERR_OK);
    // A null buffer of length 0 is what makes a sample empty.
    const auto empty = [&movie](int32_t sample) {
        return AVIStreamWrite(movie.compressed, sample, 1, nullptr, 0, 0, nullptr, nullptr);
    };
    ASSERT_EQ(movie.Write(0, MakeFrame(24, 8, 8, 0)), AVIERR_OK);
    ASSERT_EQ(empty(1), AVIERR_OK);
    ASSERT_EQ(movie.Write(2, MakeFrame(24, 8, 8, 2)), AVIERR_OK);
    // Sample 2 was the last one written, so -1 takes place 3. Place 4 is then free for the next
    // call, and frame 5 follows it.
    ASSERT_EQ(empty(-1), AVIERR_OK);
    ASSERT_EQ(empty(4), AVIERR_OK);
    ASSERT_EQ(movie.Write(5, MakeFrame(24, 8, 8, 5)), AVIERR_OK);
    // Frame 5 has taken this place, so an empty sample cannot go there.
    EXPECT_EQ(empty(5), AVIERR_BADPARAM);
    EXPECT_EQ(movie.Close(), 0);
    const std::string packets = RunCommand("ffprobe -v error -show_entries packet=pts,size -of csv=p=0 '" +
                                           folder.File("held.avi") + "'").out;
    // Each real frame at its own time; the empty samples only move the next one on.
    std::istringstream lines(packets);
    std::vector<std::string> times;
    for (std::string line; std::getline(lines, line);) {
        // A line reads "time,size". A size of 0 would mean that an empty sample came out as a
        // packet.
        EXPECT_NE(line.substr(line.find(',') + 1), "0") << line;
        times.push_back(line.substr(0, line.find(',')));
    }
    EXPECT_EQ(times, (std::vector<std::string>{"0", "2", "5"}));
}

TEST(AviFailures, ShortFramesAndEarlierSamplesAreRefused) {
    TempFolder folder;
    OpenMovie movie(folder.File("a.avi"), "MJPG");
    ASSERT_EQ(movie.SetFormat(24), AVIERR_OK);
    auto frame = MakeFrame(24, 8, 8, 0);
    ASSERT_EQ(movie.Write(0, frame), AVIERR_OK);
    EXPECT_EQ(movie.Write(0, frame), AVIERR_BADPARAM);
    // A full frame is 8 rows of 24 bytes, 192 in all; this leaves 191. Sample 1 is free, so the
    // size alone causes the refusal.
    frame.pop_back();
    EXPECT_EQ(movie.Write(1, frame), AVIERR_BADSIZE);
    // Asks for two samples in one call, which is refused even though place 1 is free.
    EXPECT_EQ(AVIStreamWrite(movie.compressed, 1, 2, frame.data(), 192, 0, nullptr, nullptr),
              AVIERR_BADPARAM);
    EXPECT_EQ(movie.Close(), 0);
    EXPECT_EQ(ProbeWithFfprobe(folder.File("a.avi")).at("nb_read_frames"), "1");
}

// A sample written past the end leaves empty samples before it, so later
// frames keep their time.
TEST(AviFailures, SkippedSamplesStayEmptyAndKeepTheTiming) {
    TempFolder folder;
    OpenMovie movie(folder.File("a.avi"), "DIB ");
    ASSERT_EQ(movie.SetFormat(24), AVIERR_OK);
    ASSERT_EQ(movie.Write(0, MakeFrame(24, 8, 8, 0)), AVIERR_OK);
    ASSERT_EQ(movie.Write(2, MakeFrame(24, 8, 8, 2)), AVIERR_OK);
    ASSERT_EQ(movie.Close(), 0);
    const auto top = ReadRiff(folder.File("a.avi"));
    const auto chunks = top.at(0).Find("movi")->FindAll("00db");
    // Samples 0, 1 and 2: the skipped one gets a chunk of its own with size 0, and the stream
    // length in strh counts it too.
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[1]->size, 0u);
    EXPECT_EQ(top.at(0).At("hdrl/strl/strh")->U32(32), 3u);
}

TEST(AviFailures, AFullDiskGivesFailureStatusesNotACrash) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    OpenMovie movie("/dev/full", "DIB ");
    ASSERT_EQ(movie.SetFormat(24), AVIERR_OK);
    // Small frames sit in the buffer; keep writing until the buffer goes out.
    const auto frame = MakeFrame(24, 8, 8, 0);
    int32_t status = AVIERR_OK;
    // Each frame has 192 bytes, so the bound allows about 19 MB before the loop gives up. The
    // first negative status ends it.
    for (int n = 0; n < 100000 && status >= 0; ++n) {
        status = movie.Write(n, frame);
    }
    EXPECT_EQ(status, AVIERR_FILEWRITE);
    // The failure lasts: after one failed write, a further write and the close report the same
    // status, so a caller that missed the first one still learns of it.
    EXPECT_EQ(movie.Write(-1, frame), AVIERR_FILEWRITE);
    EXPECT_EQ(movie.Close(), AVIERR_FILEWRITE);
}

TEST(AviFailures, ReleasingTheFileFirstCompletesItWithTheLastStream) {
    TempFolder folder;
    OpenMovie movie(folder.File("a.avi"), "DIB ");
    ASSERT_EQ(movie.SetFormat(24), AVIERR_OK);
    ASSERT_EQ(movie.Write(0, MakeFrame(24, 8, 8, 0)), AVIERR_OK);
    // The results count the references left. The caller's own goes first, yet the streams keep the
    // file open, so the movie is completed only when the compressed stream is released and the
    // count reaches 0.
    EXPECT_EQ(AVIFileRelease(movie.file), 1);
    EXPECT_EQ(AVIStreamRelease(movie.video), 1);
    EXPECT_EQ(AVIStreamRelease(movie.compressed), 0);
    EXPECT_EQ(ProbeWithFfprobe(folder.File("a.avi")).at("nb_read_frames"), "1");
}

// The rename that puts a finished file in place fails when a folder took the
// name meanwhile: the temporary file goes, and the folder keeps what it held.
TEST(ReplacingFileTest, AFailedRenameRemovesTheTemporaryFileAndKeepsWhatHasTheName) {
    TempFolder folder;
    ReplacingFile file;
    const int descriptor = file.Open(folder.File("out.avi").c_str());
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::write(descriptor, "RIFF", 4), 4);
    ::close(descriptor);
    // Copied before PutInPlace, so that the check afterwards does not depend on what the object
    // still reports.
    const std::string temporary = file.TemporaryPath();
    ASSERT_TRUE(std::filesystem::exists(temporary));
    // Takes the output's name after Open has succeeded, so the failure can only come from the
    // rename.
    std::filesystem::create_directory(folder.File("out.avi"));
    folder.Write("out.avi/kept.txt", "kept");
    EXPECT_FALSE(file.PutInPlace());
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_EQ(folder.ReadBytes("out.avi/kept.txt"), "kept");
    size_t entries = 0;
    // Looks at the top level only, so kept.txt inside the folder is not counted.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1u);  // the folder alone
}

}  // namespace
