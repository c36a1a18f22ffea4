/*
 * Runs the built command line program as a separate process and judges it from outside, by its
 * exit status, the text it prints and the movie it leaves. The fixture gives each test a temporary
 * folder with known pictures, and Run starts the program there through the shell and collects what
 * it wrote to standard error. Movies are then decoded by ffmpeg or probed for header fields, and
 * the pixels are compared with the pictures kept in memory, cropped or mapped to a palette where
 * the options call for it. Tests that need a terminal start the program under the script command
 * instead. Many tests reuse one output name over a table of cases, so a case must pass -y, remove
 * the file or expect a failure that leaves no movie.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AviProbe.h"
#include "MagickFiles.h"
#include "Picture.h"
#include "PngChunks.h"
#include "avi/FourCC.h"
#include "cli/CliOptions.h"
#include "codecs/cVideoHandlers.h"
#include "palette/cPalette.h"

namespace sw::testing {
namespace {

// What a run leaves apart from its standard output. The tests expect status 0 for success, 1 for a
// run that fails at its work, and 2 for a command line that cannot be used, such as one with an
// unknown option or no output name.
struct Outcome {
    int status;
    std::string err;
};

// GoogleTest builds a new fixture object for each test, so pictures_ starts empty and no test sees
// files left by another.
class CliEndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = MakeTempDirectory("cli");
        std::filesystem::create_directory(folder_ + "/pics");
        // File numbers run one ahead of the indices: pictures_[0] is frame1.bmp and pictures_[2]
        // is frame3.bmp. A width of 7 gives 21 bytes a row at 24 bits, which is not a multiple of
        // four, so the padding of bitmap rows comes into play.
        for (uint32_t i = 0; i < 3; ++i) {
            pictures_.push_back(PatternPicture(7, 5, i + 1));
            WriteBmpFile(folder_ + "/pics/frame" + std::to_string(i + 1) + ".bmp", pictures_[i]);
        }
        // 10 x 6 divides evenly into 2 x 3 cells of 5 x 2 pixels, and unevenly into 3 x 4 or 4 x 3
        // cells, which the warning test relies on.
        strip_ = PatternPicture(10, 6, 9);
        WriteBmpFile(folder_ + "/strip.bmp", strip_);
    }
    // GoogleTest calls this even after a failed ASSERT has ended the test body early, so the
    // folder goes in that case too.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Runs the program in the test folder with stderr captured; stdout is
    // returned in `out` when asked for.
    Outcome Run(const std::string& arguments, std::string* out = nullptr) const {
        // The file lies beside pics and not in it, so it is never among the inputs of --dir pics.
        // Each run's redirection truncates it, so text from an earlier run cannot leak into the
        // next outcome.
        const std::string errFile = folder_ + "/stderr.txt";
        // The arguments reach the shell unquoted, so a case can hold quotes, wildcards or its own
        // "< file". Relative paths in them resolve in the test folder because of the cd. The error
        // file is opened after that cd, so folder_ has to be an absolute path.
        const CommandResult result = RunCommand("cd '" + folder_ + "' && '" STILLWEAVE_CLI "' " +
                                                arguments + " 2>'" + errFile + "'");
        if (out) *out = result.out;
        std::ifstream err(errFile);
        std::stringstream text;
        text << err.rdbuf();
        return {result.status, text.str()};
    }

    // A file that cannot be opened gives an empty string and no error. Two missing files would
    // therefore compare equal, which is why tests that compare two movies first check that one is
    // not empty.
    static std::string ReadWholeFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // Takes a name relative to the test folder. Directories count as well, and a symbolic link is
    // followed to its target.
    bool Exists(const std::string& name) const {
        return std::filesystem::exists(folder_ + "/" + name);
    }

    std::string folder_;
    std::vector<Picture> pictures_;
    Picture strip_;
};

TEST_F(CliEndToEndTest, DirectoryWithTheWizardsDefaults) {
    // No depth, duration, palette, codec or name is given, so the checks below pin the default of
    // each.
    const Outcome outcome = Run("--dir pics movie.avi");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");  // no terminal, no progress
    const std::string path = folder_ + "/movie.avi";
    const AviFacts facts = ReadAviFacts(path);
    // Without --name the stream is named after the output file, less its extension.
    EXPECT_EQ(facts.name, "movie");
    EXPECT_EQ(facts.dwRate, 2500000u);
    // The expected code is asked of the catalogue, not written out, so the test follows a change
    // of the suggested 8-bit handler.
    EXPECT_EQ(facts.fccHandler,
              avi::FourCCToString(cVideoHandlers().SuggestedVideoHandlerFourCC(8)));
    // The default movie is reduced to the 16-colour palette, so the decoded frames must equal the
    // sources mapped to that table and not the sources themselves.
    cPalette sixteen;
    sixteen.Create16Colour();
    const std::vector<Picture> decoded = DecodeWithFfmpeg(path, 7, 5);
    // This has to be an ASSERT: the loop below indexes three frames and would read past the end of
    // a shorter vector.
    ASSERT_EQ(decoded.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(decoded[i] == MapToTable(pictures_[i], TableOf(sixteen))) << i;
    }
}

TEST_F(CliEndToEndTest, StripAt24BitsWithEveryOption) {
    const Outcome outcome =
        Run("--strip strip.bmp --cells 2x3 --ms 100 --name 'Six cells' --bpp 24 --codec DIB "
            "cells.avi");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string path = folder_ + "/cells.avi";
    const AviFacts facts = ReadAviFacts(path);
    EXPECT_EQ(facts.name, "Six cells");
    // An AVI stream plays at dwRate / dwScale frames a second. 100 ms a frame is 10 a second, so a
    // rate of 1000000 goes with a scale of 100000.
    EXPECT_EQ(facts.dwRate, 1000000u);
    // A handler code is four characters long, so the DIB given on the command line is stored with
    // a trailing blank.
    EXPECT_EQ(facts.fccHandler, "DIB ");
    const std::vector<Picture> decoded = DecodeWithFfmpeg(path, 5, 2);
    ASSERT_EQ(decoded.size(), 6u);
    for (int n = 0; n < 6; ++n) {
        // --cells counts columns, then rows, and the cells are taken row by row from the top left.
        // Each is 10 / 2 = 5 pixels wide and 6 / 3 = 2 high. Frame 3, for example, is column 1 of
        // row 1 and starts at pixel (5, 2).
        EXPECT_TRUE(decoded[size_t(n)] == Crop(strip_, (n % 2) * 5, (n / 2) * 2, 5, 2)) << n;
    }
}

TEST_F(CliEndToEndTest, FrameRatesAreWrittenExactly) {
    // 30000/1001 is about 29.97 and has no exact duration in whole milliseconds, so the fraction
    // must reach the header as its two numbers.
    ASSERT_EQ(Run("--dir pics --fps 30000/1001 ntsc.avi").status, 0);
    const CommandResult probe = RunCommand(
        "/usr/bin/ffprobe -v error -select_streams v:0 -show_entries "
        "stream=r_frame_rate,nb_frames -of default=noprint_wrappers=1 '" +
        folder_ + "/ntsc.avi'");
    EXPECT_EQ(probe.out, "r_frame_rate=30000/1001\nnb_frames=3\n");
    const AviFacts ntsc = ReadAviFacts(folder_ + "/ntsc.avi");
    EXPECT_EQ(ntsc.dwRate, 30000u);
    EXPECT_EQ(ntsc.dwScale, 1001u);

    // 25 frames a second make the very file that 40 ms a frame makes.
    ASSERT_EQ(Run("--dir pics --name same --fps 25 fps.avi").status, 0);
    ASSERT_EQ(Run("--dir pics --name same --ms 40 ms.avi").status, 0);
    const std::string fps = ReadWholeFile(folder_ + "/fps.avi");
    EXPECT_FALSE(fps.empty());
    EXPECT_TRUE(fps == ReadWholeFile(folder_ + "/ms.avi"));
}

// 24-bit uncompressed movies decode to the very pictures, so the order of the
// frames shows.
TEST_F(CliEndToEndTest, PictureFilesInTheOrderGiven) {
    std::filesystem::create_directory(folder_ + "/glob");
    const std::string names[] = {"frame1", "frame10", "frame2"};  // the shell's order
    // The pictures are dealt out in the order of names, not by file number: frame1 holds
    // pictures_[0], frame10 holds pictures_[1] and frame2 holds pictures_[2]. The orders in the
    // table below are these indices.
    for (size_t i = 0; i < 3; ++i) {
        WriteBmpFile(folder_ + "/glob/" + names[i] + ".bmp", pictures_[i]);
    }
    // Plain wildcard order puts frame10 before frame2, and natural sorting turns that round,
    // giving {0, 2, 1}. An input named twice gives two frames. A pattern without a start number
    // finds frame1 although there is no frame0, and never reaches frame10 because frame3 is
    // missing. With --start-number 10 it begins there and yields that one picture.
    const struct {
        const char* arguments;
        std::vector<size_t> order;
    } cases[] = {
        {"-o out.avi glob/*.bmp", {0, 1, 2}},
        {"glob/frame2.bmp glob/frame1.bmp glob/frame2.bmp out.avi", {2, 0, 2}},
        {"--sort natural -o out.avi glob/*.bmp", {0, 2, 1}},
        {"--pattern 'glob/frame%d.bmp' out.avi", {0, 2}},  // stops at the gap after 2
        {"--pattern 'glob/frame%d.bmp' --start-number 10 out.avi", {1}},
        {"--list - out.avi < list.txt", {2, 0}},
        {"--list list.txt --sort natural out.avi", {0, 2}},
    };
    // The list mixes a relative and an absolute path with a blank line that must be skipped. The
    // unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
    // before a run reads it.
    std::ofstream(folder_ + "/list.txt") << "glob/frame2.bmp\n\n"
                                         << folder_ << "/glob/frame1.bmp\n";
    for (const auto& c : cases) {
        // Without this the second case would find the first one's movie and be refused, since -y
        // is not passed here.
        std::filesystem::remove(folder_ + "/out.avi");
        const Outcome outcome = Run(std::string("--bpp 24 --codec DIB ") + c.arguments);
        ASSERT_EQ(outcome.status, 0) << c.arguments << ": " << outcome.err;
        const std::vector<Picture> decoded = DecodeWithFfmpeg(folder_ + "/out.avi", 7, 5);
        ASSERT_EQ(decoded.size(), c.order.size()) << c.arguments;
        for (size_t i = 0; i < decoded.size(); ++i) {
            EXPECT_TRUE(decoded[i] == pictures_[c.order[i]]) << c.arguments << ": frame " << i;
        }
    }
}

// The movie never replaces one of its pictures, whatever the name or link.
TEST_F(CliEndToEndTest, NoPictureIsTakenForTheMovie) {
    // The target of the link is relative and resolves against the folder the link is in, so
    // link.avi stands for pics/frame2.bmp under another name.
    std::filesystem::create_symlink("pics/frame2.bmp", folder_ + "/link.avi");
    std::ofstream(folder_ + "/list.txt") << "pics/frame1.bmp\npics/frame2.bmp\n";
    // Taken before the first run, so each later comparison is with the untouched picture.
    const std::string before = ReadWholeFile(folder_ + "/pics/frame2.bmp");
    // Every case passes -y, which shows that leave to overwrite does not extend to an input. The
    // message names the output and, in brackets, the input as it was given, so
    // ./pics/../pics/frame2.bmp is not shortened.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"-y --format avi -o pics/frame2.bmp pics/frame1.bmp pics/frame2.bmp",
         "stillweave-cli: The output file pics/frame2.bmp is one of the inputs (pics/frame2.bmp); nothing was written.\n"},
        {"-y pics/frame1.bmp ./pics/../pics/frame2.bmp link.avi",
         "stillweave-cli: The output file link.avi is one of the inputs (./pics/../pics/frame2.bmp); nothing was written.\n"},
        {"-y --list list.txt link.avi",
         "stillweave-cli: The output file link.avi is one of the inputs (pics/frame2.bmp); nothing was written.\n"},
        {"-y --format avi --pattern 'pics/frame%d.bmp' -o pics/frame2.bmp",
         "stillweave-cli: The output file pics/frame2.bmp is one of the inputs (pics/frame2.bmp); nothing was written.\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        EXPECT_EQ(outcome.err, c.message) << c.arguments;
        EXPECT_TRUE(ReadWholeFile(folder_ + "/pics/frame2.bmp") == before) << c.arguments;
    }
}

TEST_F(CliEndToEndTest, MissingPictureFilesAreNamed) {
    std::ofstream(folder_ + "/list.txt") << "pics/frame1.bmp\npics/frame9.bmp\n";
    // A list holding just a blank line counts as having no pictures, the same as empty standard
    // input.
    std::ofstream(folder_ + "/empty.txt") << "\n";
    // A folder given in place of a picture is reported like a missing file. For a pattern the
    // message tells which numbers were tried: 0 to 4 when no start is given, but just the one
    // number when --start-number sets it.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"pics/frame1.bmp nope.bmp out.avi",
         "stillweave-cli: There is no picture file nope.bmp.\n"},
        {"-o out.avi pics", "stillweave-cli: There is no picture file pics.\n"},
        {"--list list.txt out.avi", "stillweave-cli: There is no picture file pics/frame9.bmp.\n"},
        {"--list nolist.txt out.avi", "stillweave-cli: There is no list file nolist.txt.\n"},
        {"--list empty.txt out.avi", "stillweave-cli: There are no images to make a movie from.\n"},
        {"--list - out.avi < /dev/null",
         "stillweave-cli: There are no images to make a movie from.\n"},
        {"--pattern 'pics/f%d.bmp' out.avi",
         "stillweave-cli: There is no picture file for pics/f%d.bmp (looked for pics/f0.bmp to "
         "pics/f4.bmp).\n"},
        {"--pattern 'pics/frame%d.bmp' --start-number 4 out.avi",
         "stillweave-cli: There is no picture file for pics/frame%d.bmp (looked for "
         "pics/frame4.bmp).\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        EXPECT_EQ(outcome.err, c.message) << c.arguments;
        EXPECT_FALSE(Exists("out.avi")) << c.arguments;
    }
}

TEST_F(CliEndToEndTest, AnExistingOutputIsReplacedOnlyWhenAllowed) {
    // "keep" is a marker and no movie, so reading it back proves that the file was not touched,
    // while three decoded frames prove that it was replaced.
    const auto keep = [&] { std::ofstream(folder_ + "/out.avi") << "keep"; };
    const auto kept = [&] { return ReadWholeFile(folder_ + "/out.avi") == "keep"; };
    const auto replaced = [&] { return DecodeWithFfmpeg(folder_ + "/out.avi", 7, 5).size() == 3; };
    // The first two are refusals at run time and end with 1. The two contradicting options are an
    // error in the arguments and end with 2.
    const struct {
        const char* arguments;
        int status;
        const char* err;
    } refusals[] = {
        {"--dir pics out.avi < /dev/null", 1,
         "stillweave-cli: out.avi exists; use -y to replace it.\n"},
        {"-n --dir pics out.avi", 1,
         "stillweave-cli: out.avi exists and --no-overwrite keeps it.\n"},
        {"--dir pics -y -n out.avi", 2,
         "stillweave-cli: --overwrite and --no-overwrite cannot go together\n"},
    };
    for (const auto& c : refusals) {
        keep();
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments;
        // Compares the first line alone, line end included, as an argument error may print more
        // below it. If there is no line end, find gives npos, adding 1 wraps to 0, and the empty
        // string then fails the comparison.
        EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n') + 1), c.err) << c.arguments;
        EXPECT_TRUE(kept()) << c.arguments;
    }
    // On a terminal the question decides.
    const auto ask = [&](const char* answer) {
        // script runs the program on a pseudo-terminal, so it sees a terminal and asks. Its -e
        // option passes on the program's exit status, and /dev/null takes the transcript. The
        // answer holds a backslash and an n, which the shell's printf turns into the line end. The
        // second -q belongs to the program: the question must appear even when it is quiet.
        return RunCommand("cd '" + folder_ + "' && printf '" + answer + "' | script -qec \"'" +
                          STILLWEAVE_CLI + "' -q --dir pics out.avi\" /dev/null");
    };
    keep();
    const CommandResult no = ask("n\\n");
    EXPECT_NE(no.out.find("out.avi exists. Replace it? [y/N] "), std::string::npos) << no.out;
    EXPECT_NE(no.out.find("out.avi exists; not replaced."), std::string::npos) << no.out;
    EXPECT_TRUE(kept());
    // The marker is still in place after the refusal above, so the second question meets an
    // existing file without another keep().
    const CommandResult yes = ask("y\\n");
    EXPECT_EQ(yes.status, 0) << yes.out;
    EXPECT_TRUE(replaced());
    keep();
    ASSERT_EQ(Run("-y --dir pics out.avi < /dev/null").status, 0);
    EXPECT_TRUE(replaced());
}

// The movie reaches standard output whole, from a temporary file that is
// gone afterwards, whether the run succeeded or not.
TEST_F(CliEndToEndTest, StandardOutputGetsTheWholeMovie) {
    // Temporary files of the runs started through `run` go to this folder, where nothing else
    // writes, so the check at the end can simply ask whether it is empty.
    std::filesystem::create_directory(folder_ + "/tmp");
    std::filesystem::create_directory(folder_ + "/empty");
    const std::string run =
        "cd '" + folder_ + "' && TMPDIR='" + folder_ + "/tmp' '" + STILLWEAVE_CLI + "' ";
    // The status of a pipeline is that of its last command, here cat, so it says nothing about the
    // program. The comparison of the bytes below is what proves the run.
    ASSERT_EQ(RunCommand(run + "--dir pics --name same - | cat > piped.avi").status, 0);
    ASSERT_EQ(Run("--dir pics --name same file.avi").status, 0);
    const std::string piped = ReadWholeFile(folder_ + "/piped.avi");
    EXPECT_FALSE(piped.empty());
    EXPECT_TRUE(piped == ReadWholeFile(folder_ + "/file.avi"));
    EXPECT_EQ(ReadAviFacts(folder_ + "/piped.avi").name, "same");
    // With "-" as the output there is no file name to derive a stream name from, so the movie must
    // carry none.
    ASSERT_EQ(RunCommand(run + "--dir pics -o - > unnamed.avi").status, 0);
    EXPECT_FALSE(ReadAviFacts(folder_ + "/unnamed.avi").name);  // no stream name

    // A failed run must leave standard output empty, so that a reader at the other end of a pipe
    // does not get part of a movie.
    const CommandResult failed = RunCommand(run + "--dir empty - 2>/dev/null");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    const CommandResult terminal = RunCommand(
        "cd '" + folder_ + "' && script -qec \"'" STILLWEAVE_CLI "' --dir pics -\" /dev/null");
    EXPECT_NE(terminal.out.find("standard output is a terminal; redirect it or give a file name"),
              std::string::npos)
        << terminal.out;
    EXPECT_TRUE(std::filesystem::is_empty(folder_ + "/tmp"));
}

// Indexed bitmaps written by ImageMagick, read back by it and by ffmpeg from
// the movie: two independent readers agree on every pixel.
TEST_F(CliEndToEndTest, IndexedBitmapsFromAnotherProgram) {
    std::filesystem::create_directory(folder_ + "/indexed");
    std::string expected;
    for (int i = 1; i <= 2; ++i) {
        const std::string file = folder_ + "/indexed/p" + std::to_string(i) + ".bmp";
        // The plasma image is random, so its pixels cannot be written into the test. They are read
        // back from the finished file instead.
        ASSERT_EQ(RunCommand("/usr/bin/convert -size 9x6 plasma:fractal -colors 12 -type palette "
                             "BMP3:'" +
                             file + "'")
                      .status,
                  0);
        // Raw RGB of both pictures is joined in file order, the same layout as ffmpeg's rawvideo
        // output of consecutive frames.
        expected += RunCommand("/usr/bin/convert '" + file + "' -depth 8 rgb:-").out;
    }
    const Outcome outcome = Run("--dir indexed --bpp 24 --codec MPNG indexed.avi");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const CommandResult decoded = RunCommand("/usr/bin/ffmpeg -v error -nostdin -i '" + folder_ +
                                             "/indexed.avi' -f rawvideo -pix_fmt rgb24 -");
    // Two frames of 9 x 6 pixels at 3 bytes make 324 bytes. The size is checked separately because
    // two commands that both failed would give equal, empty outputs.
    EXPECT_EQ(decoded.out.size(), size_t(2 * 9 * 6 * 3));
    EXPECT_TRUE(decoded.out == expected);
}

TEST_F(CliEndToEndTest, PalettesFromTheListAndFromAFile) {
    // The last colour has no line end after it and must still be read as the third entry.
    std::ofstream(folder_ + "/warm.pal")
        << "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n255 128 0\r\n255 255 0";
    cPalette warm;
    warm.LoadFromJASCFile(folder_ + "/warm.pal");
    cPalette webSafe;
    webSafe.CreateWebSafe();
    // --palette takes either the path of a file or the name of a built-in palette. The members are
    // references, so warm and webSafe have to outlive the table.
    const struct {
        const char* option;
        const cPalette& palette;
    } cases[] = {{"warm.pal", warm}, {"websafe", webSafe}};
    for (const auto& c : cases) {
        const Outcome outcome =
            Run(std::string("-y --dir pics --codec MRLE --palette ") + c.option + " p.avi");
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const std::vector<Picture> decoded = DecodeWithFfmpeg(folder_ + "/p.avi", 7, 5);
        ASSERT_EQ(decoded.size(), 3u);
        EXPECT_TRUE(decoded[2] == MapToTable(pictures_[2], TableOf(c.palette))) << c.option;
    }
}

TEST_F(CliEndToEndTest, BadArgumentsPrintTheUsageLine) {
    // In turn: nothing at all, no output name, a strip without --cells, a depth that is not
    // offered, and an unknown option.
    for (const char* arguments :
         {"", "--dir pics", "--strip strip.bmp out.avi", "--dir pics --bpp 16 out.avi",
          "--dir pics --frobnicate out.avi"}) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_NE(outcome.err.find(cli::UsageLine()), std::string::npos) << arguments;
        EXPECT_FALSE(Exists("out.avi")) << arguments;
    }
    const Outcome unknown = Run("--dir pics --frobnicate out.avi");
    // The whole text is pinned for one case: the reason, the usage line and the pointer to --help,
    // in that order. The loop above just looks for the usage line.
    EXPECT_EQ(unknown.err, "stillweave-cli: unknown option --frobnicate\n" + cli::UsageLine() +
                               "\nTry 'stillweave-cli --help' for more.\n");
    // Help and version are answers that were asked for, so they go to standard output with status
    // 0 and leave standard error empty.
    const struct {
        const char* arguments;
        std::string out;
    } asked[] = {{"--help", cli::HelpText()},
                 {"-h", cli::HelpText()},
                 {"--version", cli::VersionText()},
                 {"-V", cli::VersionText()}};
    for (const auto& c : asked) {
        std::string out;
        const Outcome outcome = Run(c.arguments, &out);
        EXPECT_EQ(outcome.status, 0) << c.arguments;
        EXPECT_EQ(out, c.out) << c.arguments;
        EXPECT_EQ(outcome.err, "") << c.arguments;
    }
}

TEST_F(CliEndToEndTest, FailuresPrintTheirDescriptionAndExitNonZero) {
    std::filesystem::create_directory(folder_ + "/empty");
    std::filesystem::create_directory(folder_ + "/folder.pal");
    std::ofstream(folder_ + "/blank.pal") << "JASC-PAL\r\n0100\r\n0\r\n";
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. The program has to notice the file type and refuse; waiting for data would hang
    // the test.
    ASSERT_EQ(mkfifo((folder_ + "/fifo.pal").c_str(), 0600), 0);
    std::ofstream(folder_ + "/fake.bmp") << "not a bitmap";
    // Some messages are complete and some are fragments, so they are searched for and not
    // compared. For the strips, 20 cells across 10 pixels or 7 cells down 6 pixels would leave a
    // cell less than one pixel.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--dir pics --palette missing.pal out.avi",
         "stillweave-cli: Could not read the palette file missing.pal: File not found\n"},
        {"--dir pics --palette folder.pal out.avi", "Could not read the palette file folder.pal"},
        {"--dir pics --palette fifo.pal out.avi",
         "stillweave-cli: Could not read the palette file fifo.pal: Path/File access error\n"
         "fifo.pal: not a regular file\n"},
        {"--dir pics --palette blank.pal out.avi", "blank.pal holds no palette colours."},
        {"--dir pics nowhere/out.avi", "stillweave-cli: Failed to open AVI file\n"},
        {"--dir nowhere out.avi", "There is no directory nowhere."},
        {"--dir empty out.avi", "There are no images to make a movie from."},
        {"--strip missing.bmp --cells 1x1 out.avi", "There is no bitmap strip file missing.bmp."},
        {"--strip fake.bmp --cells 1x1 out.avi",
         "stillweave-cli: fake.bmp cannot be read as a bitmap: the file is not a bitmap\n"},
        {"--dir pics --codec QQQQ out.avi",
         "stillweave-cli: no installed compressor has the code QQQQ; see --list-codecs\n"},
        {"--strip strip.bmp --cells 20x1 out.avi",
         "stillweave-cli: The strip strip.bmp is 10 x 6 pixels, too small for 20 x 1 cells: a cell needs "
         "at least one pixel each way.\n"},
        {"--strip strip.bmp --cells 1x7 out.avi", "is 10 x 6 pixels, too small for 1 x 7 cells"},
        {"--dir pics --codec MJPG --bpp 8 out.avi", "(MJPG) cannot write 8-bit frames: it takes 24-bit frames."},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        EXPECT_FALSE(Exists("out.avi")) << c.arguments;  // a failed run leaves no movie
        EXPECT_NE(outcome.err.find(c.message), std::string::npos)
            << c.arguments << ": " << outcome.err;
        // The arguments are well formed in these cases, so usage help would hide the real reason.
        EXPECT_EQ(outcome.err.find("usage:"), std::string::npos) << c.arguments;
    }
    // The folder missing from nowhere/out.avi must not be created on the way to the failure.
    EXPECT_FALSE(Exists("nowhere"));
}

// Every bad input is refused with exit 1, naming the file or value and what
// is wrong with it, and no movie appears.
TEST_F(CliEndToEndTest, BadInputIsNamedWithTheReasonAndNothingIsWritten) {
    const std::string pics = folder_ + "/pics/";
    std::filesystem::create_directory(folder_ + "/bad");
    std::filesystem::copy_file(pics + "frame1.bmp", folder_ + "/bad/a1.bmp");
    std::filesystem::copy_file(pics + "frame2.bmp", folder_ + "/bad/a2.bmp");
    // The usual BMP headers take 54 bytes, so a cut at 70 leaves 16 bytes of pixels, less than one
    // 24-byte row of a 24-bit picture 7 pixels wide. The headers stay readable, which makes this
    // "cut short" and not "not a bitmap".
    std::filesystem::resize_file(folder_ + "/bad/a1.bmp", 70);
    std::filesystem::create_directory(folder_ + "/late");
    std::filesystem::copy_file(pics + "frame1.bmp", folder_ + "/late/a1.bmp");
    // Here the first picture is good and the second is not, so the failure comes after a usable
    // frame and still no movie may remain.
    std::ofstream(folder_ + "/late/a2.bmp") << "junk";
    std::ofstream(folder_ + "/walk.pal") << "JASC-PAL\r\n0100\r\n2\r\n0 0 0\r\n300 0 0\r\n";
    std::ofstream(folder_ + "/notes.pal") << "nothing-here\n";
    std::ofstream(folder_ + "/junk.bmp") << "not a strip";
    // Pictures a movie's frame cannot hold (a side over 32767 pixels), one
    // of them a header alone: it is refused before any pixel is decoded.
    for (const char* folder : {"wide", "stated", "tall"}) std::filesystem::create_directory(folder_ + "/" + folder);
    // 32768 is one pixel over the limit. The warning test makes a movie from a picture 32767 wide,
    // so the two together fix the boundary.
    WriteBytes(folder_ + "/wide/a.png", GreyPng(32768, 2, 200));
    WriteBytes(folder_ + "/stated/a.png", PngHeaderAlone(65536, 1024));
    // A binary greyscale picture with one byte a pixel, so 1 x 40000 needs 40000 bytes after the
    // header. This one breaks the limit by its height.
    std::ofstream(folder_ + "/tall/a.pgm") << "P5\n1 40000\n255\n" << std::string(40000, '\x7F');
    // Palette files whose faults sit in fields full of terminal control bytes,
    // in every form the program reads.
    std::ofstream(folder_ + "/bell.gpl") << "GIMP Palette\n1 2 3\n\x1B[2J\x07 0 0\n";
    std::ofstream(folder_ + "/lf.pal") << "JASC-PAL\n0100\n2\n1 2 3\n4 \x1B]0;x\x07 6\n";
    // 0x9B alone begins a control sequence on terminals that honour 8-bit codes. The literal is
    // split because a hex escape takes in every hex digit after it, so an unsplit one would
    // swallow the 31 as well.
    std::ofstream(folder_ + "/crlf.pal") << "JASC-PAL\r\n0100\r\n1\r\n\x9B""31m 2 3\r\n";
    // A colour table of 256 entries at 3 bytes is 768 bytes long, so 100 bytes are refused by
    // length alone.
    std::ofstream(folder_ + "/short.act") << std::string(100, '\x1B');
    const std::string tooLong = " cannot be read as a bitmap: a side of the picture is longer than 32767 pixels, "
                                "the most a movie's frame may have\n";
    const std::string longName(70, 'n');
    const struct {
        std::string arguments;
        std::string words;  // must appear in standard error
    } cases[] = {
        {"--dir bad out.avi", "stillweave-cli: bad/a1.bmp cannot be read as a bitmap: the file is cut short\n"},
        {"--dir late out.avi", "late/a2.bmp cannot be read as a bitmap: the file is not a bitmap"},
        {"--dir pics --name " + longName + " out.avi",
         "stillweave-cli: The stream name is 70 bytes long: a stream name holds at most 64 bytes.\n"},
        {"--dir pics --ms 300000000 out.avi",
         "stillweave-cli: A frame duration of 300000000 ms cannot be stored in an AVI file: use 1 to 199999999 ms.\n"},
        {"--dir pics --palette walk.pal out.avi",
         "Could not read the palette file walk.pal: Overflow\nin line 5 of walk.pal: 300 is not a colour value from 0 to 255\n"},
        {"--dir pics --palette notes.pal out.avi", "stillweave-cli: notes.pal holds no palette colours.\n"},
        {"--dir pics --bpp 8 --codec MJPG out.avi", "(MJPG) cannot write 8-bit frames: it takes 24-bit frames."},
        {"--dir pics bad", "stillweave-cli: Failed to open AVI file\nbad: Is a directory\n"},
        {"--dir pics missing/out.avi",
         "stillweave-cli: Failed to open AVI file\nmissing/out.avi: No such file or directory\n"},
        {"--strip junk.bmp --cells 2x1 out.avi",
         "stillweave-cli: junk.bmp cannot be read as a bitmap: the file is not a bitmap\n"},
        {"--dir wide out.avi", "stillweave-cli: wide/a.png" + tooLong},
        {"--dir stated out.avi", "stillweave-cli: stated/a.png" + tooLong},
        {"--dir tall out.avi", "stillweave-cli: tall/a.pgm" + tooLong},
        {"--dir pics --palette bell.gpl out.avi",
         "Could not read the palette file bell.gpl: Type mismatch\n"
         "in line 3 of bell.gpl: \\x1B[2J\\x07 is not a whole number from 0 to 255\n"},
        {"--dir pics --palette lf.pal out.avi",
         "in line 5 of lf.pal: \\x1B]0;x\\x07 is not a number\n"},
        {"--dir pics --palette crlf.pal out.avi", "in line 4 of crlf.pal: \\x9B31m is not a number\n"},
        {"--dir pics --palette short.act out.avi",
         "Could not read the palette file short.act: Type mismatch\n"
         "short.act is 100 bytes long; a colour table (.act) is 768 or 772 bytes\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        EXPECT_NE(outcome.err.find(c.words), std::string::npos) << c.arguments << ": " << outcome.err;
        // A file's bytes never reach the terminal raw: nothing below a blank
        // but the line ends, and no byte of the C1 control range.
        EXPECT_TRUE(std::none_of(outcome.err.begin(), outcome.err.end(), [](char c) {
            // Where char is signed, a byte from 0x80 up would be negative and so count as below
            // 0x20. Without the cast even the bytes from 0xA0 up, which are allowed, would fail
            // the check.
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && byte != '\n') || (byte >= 0x7F && byte < 0xA0);
        })) << c.arguments;
        EXPECT_FALSE(Exists("out.avi")) << c.arguments;
        // EXPECT lets the loop go on after a failure, so a movie left by one case is cleared away
        // before it can affect the next.
        std::filesystem::remove(folder_ + "/out.avi");
    }
}

// Inputs that still make a movie but not quite the one the user may expect
// are said on standard error; the run goes on and exits 0.
TEST_F(CliEndToEndTest, WarningsOfMixedSizesAndLeftOverStripPixels) {
    std::filesystem::create_directory(folder_ + "/mixed");
    WriteBmpFile(folder_ + "/mixed/m1.bmp", PatternPicture(7, 5, 1));
    WriteBmpFile(folder_ + "/mixed/m2.bmp", PatternPicture(7, 5, 2));
    // m3 and m4 both differ from the first size, but one warning is expected for the whole run,
    // naming the first picture that differs.
    WriteBmpFile(folder_ + "/mixed/m3.bmp", PatternPicture(4, 3, 3));
    WriteBmpFile(folder_ + "/mixed/m4.bmp", PatternPicture(9, 7, 4));
    for (const auto& [name, colours] : {std::pair{"many.gpl", 257}, std::pair{"full.gpl", 256}}) {
        std::ofstream palette(folder_ + "/" + name);
        palette << "GIMP Palette\n";
        // The second number steps up after 256 entries, so entry 256 is "0 1 0" and does not
        // repeat entry 0, "0 0 0". All 257 colours are distinct.
        for (int i = 0; i < colours; ++i) palette << i % 256 << " " << i / 256 << " 0\n";
    }
    std::filesystem::create_directory(folder_ + "/edge");
    WriteBytes(folder_ + "/edge/a.png", GreyPng(32767, 2, 200));
    const std::string mixed =
        "stillweave-cli: Warning: the images have different sizes: mixed/m3.bmp is 4x3, the first "
        "image 7x5; every frame keeps the first size, with the picture at its top left.\n";
    // Standard error is compared whole, so an empty string demands silence. For 10 x 6 pixels, 3 x
    // 4 cells leave 10 - 3 * 3 = 1 column and 6 - 4 * 1 = 2 rows, hence two warnings. 4 x 3 cells
    // leave 2 columns and no rows, hence one, and 5 x 2 cells leave nothing over.
    const struct {
        std::string arguments;
        std::string err;  // the whole of standard error
    } cases[] = {
        {"--dir mixed out.avi", mixed},
        {"mixed/m1.bmp mixed/m3.bmp mixed/m4.bmp -o out.avi", mixed},
        {"--dir pics out.avi", ""},
        {"--strip strip.bmp --cells 3x4 out.avi",  // 10 x 6 pixels
         "stillweave-cli: Warning: the strip's width of 10 pixels does not divide into 3 cells: "
         "the last 1 column of pixels is left out of every frame.\n"
         "stillweave-cli: Warning: the strip's height of 6 pixels does not divide into 4 cells: "
         "the last 2 rows of pixels are left out of every frame.\n"},
        {"--strip strip.bmp --cells 4x3 out.avi",
         "stillweave-cli: Warning: the strip's width of 10 pixels does not divide into 4 cells: "
         "the last 2 columns of pixels are left out of every frame.\n"},
        {"--strip strip.bmp --cells 5x2 out.avi", ""},
        {"--dir pics --bpp 8 --codec 'DIB ' --palette many.gpl out.avi",
         "stillweave-cli: Warning: many.gpl holds 257 colours; an 8-bit movie takes the first 256 of "
         "them.\n"},
        {"--dir pics --bpp 8 --codec 'DIB ' --palette full.gpl out.avi", ""},
        // The longest side a frame may have still makes a movie.
        {"--dir edge --bpp 24 --codec 'DIB ' out.avi", ""},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run("-y " + c.arguments);
        EXPECT_EQ(outcome.status, 0) << c.arguments << ": " << outcome.err;
        EXPECT_EQ(outcome.err, c.err) << c.arguments;
        EXPECT_TRUE(Exists("out.avi")) << c.arguments;
    }
}

// Pictures of another size than the first sit at the frame's top left at both
// depths: a smaller one with black around it, a larger one cut.
TEST_F(CliEndToEndTest, OtherSizesSitAtTheTopLeftAtBothDepths) {
    std::filesystem::create_directory(folder_ + "/mixed");
    const Picture smaller = PatternPicture(4, 3, 3), larger = PatternPicture(9, 7, 4);
    WriteBmpFile(folder_ + "/mixed/m1.bmp", pictures_[0]);
    WriteBmpFile(folder_ + "/mixed/m2.bmp", smaller);
    WriteBmpFile(folder_ + "/mixed/m3.bmp", larger);
    // Starts as 105 zero bytes, a black 7 x 5 frame with three bytes a pixel and no padding
    // between rows.
    Picture smallerPlaced{7, 5, std::vector<uint8_t>(7 * 5 * 3, 0)};
    for (int32_t y = 0; y < 3; ++y) {
        // Row y of the frame begins at byte y * 21, so row 2 begins at 42. Copying 12 bytes fills
        // the 4 pixels on the left, and the other 3 of the row stay black, as do the last two
        // rows.
        std::copy_n(smaller.At(0, y), 4 * 3, &smallerPlaced.bgr[size_t(y) * 7 * 3]);
    }
    cPalette webSafe;
    webSafe.CreateWebSafe();
    for (const char* depth : {"24", "8"}) {
        const Outcome outcome =
            Run(std::string("-y --dir mixed --codec DIB --palette websafe --bpp ") + depth +
                " out.avi");
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        // The first picture sets the frame size, so the 9 x 7 one loses its 2 right columns and 2
        // bottom rows.
        std::vector<Picture> expected = {pictures_[0], smallerPlaced, Crop(larger, 0, 0, 7, 5)};
        // The palette is named in both runs but changes the pixels at 8 bits alone. The mapping
        // comes after the placing, so the black border passes through the table too.
        if (std::string(depth) == "8") {
            for (Picture& picture : expected) picture = MapToTable(picture, TableOf(webSafe));
        }
        const std::vector<Picture> decoded = DecodeWithFfmpeg(folder_ + "/out.avi", 7, 5);
        ASSERT_EQ(decoded.size(), 3u) << depth;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(decoded[i] == expected[i]) << depth << " bits, frame " << i;
    }
}

TEST_F(CliEndToEndTest, ProgressOnlyOnATerminal) {
    const CommandResult terminal = RunCommand(
        "cd '" + folder_ + "' && script -qec \"'" STILLWEAVE_CLI "' --dir pics t.avi\" /dev/null");
    EXPECT_NE(terminal.out.find("frame 3 of 3"), std::string::npos) << terminal.out;
    // The first -q silences script itself and the second silences the program. Both are needed for
    // the output to be empty.
    const CommandResult quiet =
        RunCommand("cd '" + folder_ +
                   "' && script -qec \"'" STILLWEAVE_CLI "' -q --dir pics q.avi\" /dev/null");
    EXPECT_EQ(quiet.out, "");
    // Silent because quiet, not because nothing ran: the movie is whole.
    EXPECT_EQ(DecodeWithFfmpeg(folder_ + "/q.avi", 7, 5).size(), pictures_.size());
    // Run sends standard error to a file, so there is no terminal and progress must stay off
    // without -q.
    const Outcome piped = Run("--dir pics piped.avi");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
}

TEST_F(CliEndToEndTest, CodecListFollowsTheCatalogue) {
    std::string out;
    ASSERT_EQ(Run("--list-codecs", &out).status, 0);
    const cVideoHandlers handlers;
    std::istringstream lines(out);
    std::string line;
    int32_t index = 0;
    while (std::getline(lines, line)) {
        ++index;
        // Handlers are numbered from 1, which is why index is raised before it is used. The check
        // stops a list longer than the catalogue before an index out of range is asked for.
        ASSERT_LE(index, handlers.HandlerCount());
        const auto handler = handlers.Handler(index);
        std::vector<std::string> fields;
        std::stringstream split(line);
        // Fields are separated by tabs: code, depths, name, description. getline yields nothing
        // after a final tab, so an empty description would give three fields and fail the count
        // below.
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        ASSERT_EQ(fields.size(), 4u) << line;
        EXPECT_EQ(fields[0], avi::FourCCToString(handler->FourCC()));
        EXPECT_EQ(fields[2], handler->Name());
        EXPECT_EQ(fields[3], handler->Description());
        const std::string& code = fields[0];
        // Four codes have their depths pinned here. For another code the field is compared with
        // itself, so a handler added to the catalogue does not break the test.
        const std::string expectedDepths = code == "DIB " || code == "ZMBV" ? "8,24"
                                           : code == "MRLE"                 ? "8"
                                           : code == "MJPG"                 ? "24"
                                                                            : fields[1];
        EXPECT_EQ(fields[1], expectedDepths) << code;
    }
    // The loop checks just the lines that were printed, so this is what catches a list that ends
    // too early.
    EXPECT_EQ(index, handlers.HandlerCount());
}

}  // namespace
}  // namespace sw::testing
