/*
 * Feeds argument lists to ParseArguments and checks what comes back: either filled-in options or
 * an error text. Accepted command lines are compared field by field, while refused ones are
 * compared with the exact message. Many tests are tables of rows, so a new spelling or rule
 * usually needs just one more row. The closing tests hold the help text to the option table and
 * check the stream name derived from an output path. The tests share no fixture or variable, so
 * none depends on another having run.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "avi/FourCC.h"
#include "cli/CliOptions.h"
#include "cli/OptionTable.h"

namespace sw::cli {
namespace {

using Args = std::vector<std::string>;

// Puts each argument in brackets for the failure messages, so that borders, spaces and empty
// arguments stay visible: {"--ms", " 40", ""} becomes "[--ms] [ 40] [] ".
std::string Joined(const Args& args) {
    std::string joined;
    for (const std::string& a : args) joined += "[" + a + "] ";
    return joined;
}

// Gives just a source and an output, so each other field checked here shows its default.
TEST(CliOptions, DefaultsAreTheWizards) {
    const ParsedArguments parsed = ParseArguments({"--dir", "pics", "out.avi"});
    // The assertion has to come before the dereference below: it ends the test when there are no
    // options, and prints the parser's reason.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CliOptions& o = *parsed.options;
    EXPECT_EQ(o.action, CliOptions::Action::MakeMovie);
    EXPECT_EQ(o.source, CliOptions::Source::Directory);
    EXPECT_EQ(o.directory, "pics");
    EXPECT_EQ(o.output, "out.avi");
    // 40 ms a frame is 1000 / 40 = 25 frames a second. The frame rate stays empty beside it,
    // because it is filled by --fps and not worked out from the milliseconds.
    EXPECT_EQ(o.frameMs, 40);
    EXPECT_FALSE(o.frameRate);
    EXPECT_EQ(o.bitsPerPixel, 8);
    EXPECT_EQ(o.palette, "16");
    EXPECT_FALSE(o.codec);
    EXPECT_FALSE(o.name);
    EXPECT_FALSE(o.quiet);
}

// Checks that each value on a crowded command line lands in its own field. The frame rate needs a
// second command line, since --fps is refused together with --ms.
TEST(CliOptions, EveryOptionIsTaken) {
    const ParsedArguments parsed =
        ParseArguments({"--strip", "s.bmp", "--cells", "4x3", "--ms", "125", "--name", "Clip",
                        "--bpp", "24", "--codec", "DIB", "--palette", "my.pal", "-q", "o.avi"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CliOptions& o = *parsed.options;
    EXPECT_EQ(o.source, CliOptions::Source::Strip);
    EXPECT_EQ(o.stripFile, "s.bmp");
    // "4x3" is split at the x, columns first: 4 goes to cellsX and 3 to cellsY. Unequal numbers
    // are used so that a swap would show.
    EXPECT_EQ(o.cellsX, 4);
    EXPECT_EQ(o.cellsY, 3);
    EXPECT_EQ(o.frameMs, 125);
    EXPECT_EQ(o.name, "Clip");
    EXPECT_EQ(o.bitsPerPixel, 24);
    EXPECT_EQ(o.codec, avi::FourCCFromString("DIB "));  // short codes are padded
    EXPECT_EQ(o.palette, "my.pal");
    EXPECT_TRUE(o.quiet);
    const ParsedArguments fps = ParseArguments({"--dir", "d", "--fps", "30000/1001", "o.avi"});
    ASSERT_TRUE(fps.options) << fps.error;
    // The rate is kept as the fraction that was typed, 30000 over 1001, and not rounded to a
    // decimal such as 29.97.
    EXPECT_EQ(fps.options->frameRate, (avi::FrameRate{30000, 1001}));
}

// A frame size letterboxes unless --fit says otherwise; no size keeps today's frames.
TEST(CliOptions, FrameShape) {
    using frames::Fit;
    // Each row gives the frame options and the size and fit they must produce. A request for one
    // side carries its number in both pixel fields, so --width 640 is {Width, 640, 640}. A scale
    // leaves the pixel fields at 0 and is held as a ratio, so 50% is 50 over 100. The last row
    // shows that --fit is taken without any size and leaves the size request at its default.
    const struct {
        Args args;
        frames::SizeRequest size;
        Fit fit;
    } cases[] = {
        {{}, {}, Fit::None},
        {{"--size", "1080p"}, {frames::SizeRequest::Kind::Exact, 1920, 1080}, Fit::Contain},
        {{"--width", "640", "--fit", "cover"}, {frames::SizeRequest::Kind::Width, 640, 640}, Fit::Cover},
        {{"--height=480"}, {frames::SizeRequest::Kind::Height, 480, 480}, Fit::Contain},
        {{"--scale", "50%"}, {frames::SizeRequest::Kind::Scale, 0, 0, 50, 100}, Fit::Contain},
        {{"--fit", "stretch"}, {}, Fit::Stretch},
    };
    for (const auto& c : cases) {
        // The row is const, so a copy gets the source and output that each command line needs.
        // Rows then list just the options under test, and the empty row becomes the plain "--dir d
        // o.avi".
        Args args = c.args;
        args.insert(args.end(), {"--dir", "d", "o.avi"});
        const ParsedArguments parsed = ParseArguments(args);
        // A row that does not parse ends the whole test here, because the checks below need its
        // options. The EXPECT checks let the remaining rows run.
        ASSERT_TRUE(parsed.options) << Joined(args) << parsed.error;
        EXPECT_EQ(parsed.options->shape.size, c.size) << Joined(args);
        EXPECT_EQ(parsed.options->shape.fit, c.fit) << Joined(args);
    }
}

// Every way of writing an option and its value gives the same options.
TEST(CliOptions, ConventionalForms) {
    // The rows pin down how arguments are split. A long option is cut at its first equals sign, so
    // "--dir=d=e" gives the folder "d=e". A separate value is the next argument whatever it looks
    // like: in "--name --ms o.avi" the name is "--ms" and the frame time stays 40. A repeated --ms
    // replaces the earlier one, so 7 and then 9 gives 9. After "--" the argument "-o.avi" is the
    // output's name, not -o with the value ".avi".
    const struct {
        Args args;
        std::string directory, output, name;
        int32_t frameMs;
        bool quiet;
    } cases[] = {
        {{"--dir", "d", "o.avi"}, "d", "o.avi", "", 40, false},
        {{"--dir=d", "o.avi"}, "d", "o.avi", "", 40, false},
        {{"--dir=d=e", "o.avi"}, "d=e", "o.avi", "", 40, false},
        {{"--dir", "d", "-o", "o.avi"}, "d", "o.avi", "", 40, false},
        {{"-o", "o.avi", "--dir", "d"}, "d", "o.avi", "", 40, false},
        {{"--dir", "d", "-oo.avi"}, "d", "o.avi", "", 40, false},
        {{"--dir", "d", "--output", "o.avi"}, "d", "o.avi", "", 40, false},
        {{"--dir", "d", "--output=o.avi"}, "d", "o.avi", "", 40, false},
        {{"--quiet", "--dir", "d", "o.avi"}, "d", "o.avi", "", 40, true},
        {{"-q", "--dir", "d", "o.avi"}, "d", "o.avi", "", 40, true},
        {{"--ms=125", "--dir", "d", "o.avi"}, "d", "o.avi", "", 125, false},
        {{"--ms", "7", "--ms", "9", "--dir", "d", "o.avi"}, "d", "o.avi", "", 9, false},
        // The values of options may begin with a dash, and be empty.
        {{"--dir", "-d", "--name", "--ms", "o.avi"}, "-d", "o.avi", "--ms", 40, false},
        {{"--dir", "d", "--name=", "o.avi"}, "d", "o.avi", "", 40, false},
        // "--" ends the options; "-" is an argument of its own.
        {{"--dir", "d", "--", "-o.avi"}, "d", "-o.avi", "", 40, false},
        {{"--dir", "d", "--", "--ms"}, "d", "--ms", "", 40, false},
        {{"--dir", "d", "-"}, "d", "-", "", 40, false},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args);
        ASSERT_TRUE(parsed.options) << Joined(c.args) << parsed.error;
        const CliOptions& o = *parsed.options;
        EXPECT_EQ(o.directory, c.directory) << Joined(c.args);
        EXPECT_EQ(o.output, c.output) << Joined(c.args);
        // A missing name and an empty one compare the same here, so one string column serves both
        // the rows without --name and the row with "--name=".
        EXPECT_EQ(o.name.value_or(""), c.name) << Joined(c.args);
        EXPECT_EQ(o.frameMs, c.frameMs) << Joined(c.args);
        EXPECT_EQ(o.quiet, c.quiet) << Joined(c.args);
    }
}

// Checks how plain arguments are shared out between pictures and output. Without -o the last one
// is the output. It needs the movie ending, in either letter case, or must be "-" when the
// pictures are plain arguments too; "b.bmp a.bmp w.avi" gives two pictures and w.avi. With -o all
// plain arguments are pictures, even "-", and the output's name needs no ending. After --dir a
// single plain argument is the output, so "movie" is accepted there.
TEST(CliOptions, PictureSources) {
    using Source = CliOptions::Source;
    const struct {
        Args args;
        Source source;
        // The pictures in the order given, b.bmp before a.bmp, which shows that parsing does not
        // sort them. The list is empty for the folder, pattern and list sources.
        std::vector<std::string> files;
        std::string output;
    } cases[] = {
        {{"-o", "w.avi", "b.bmp", "a.bmp"}, Source::Files, {"b.bmp", "a.bmp"}, "w.avi"},
        {{"b.bmp", "a.bmp", "w.avi"}, Source::Files, {"b.bmp", "a.bmp"}, "w.avi"},
        {{"b.bmp", "W.AVI"}, Source::Files, {"b.bmp"}, "W.AVI"},
        {{"b.bmp", "-"}, Source::Files, {"b.bmp"}, "-"},
        {{"-o", "movie", "b.bmp"}, Source::Files, {"b.bmp"}, "movie"},
        {{"--dir", "d", "movie"}, Source::Directory, {}, "movie"},
        {{"b.bmp", "-o", "w.avi", "a.bmp"}, Source::Files, {"b.bmp", "a.bmp"}, "w.avi"},
        {{"-o", "w.avi", "--", "-a.bmp", "-"}, Source::Files, {"-a.bmp", "-"}, "w.avi"},
        {{"--pattern", "f%04d.bmp", "w.avi"}, Source::Pattern, {}, "w.avi"},
        {{"--list", "-", "w.avi"}, Source::List, {}, "w.avi"},
        {{"--list=l.txt", "-o", "w.avi"}, Source::List, {}, "w.avi"},
        {{"--dir", "d", "-o", "w.avi"}, Source::Directory, {}, "w.avi"},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args);
        ASSERT_TRUE(parsed.options) << Joined(c.args) << parsed.error;
        EXPECT_EQ(parsed.options->source, c.source) << Joined(c.args);
        EXPECT_EQ(parsed.options->files, c.files) << Joined(c.args);
        EXPECT_EQ(parsed.options->output, c.output) << Joined(c.args);
        EXPECT_FALSE(parsed.options->order) << Joined(c.args);  // the source's own
    }
    // The pattern is kept as text with its %d in place, and the start number is held beside it;
    // parsing does not combine the two into a file name.
    const ParsedArguments pattern =
        ParseArguments({"--pattern", "f%d.bmp", "--start-number", "7", "w.avi"});
    ASSERT_TRUE(pattern.options) << pattern.error;
    EXPECT_EQ(pattern.options->pattern, "f%d.bmp");
    EXPECT_EQ(pattern.options->startNumber, 7);
    // --sort is accepted here because the source is a list. With --dir it is refused, as a row of
    // the refusals below shows.
    const ParsedArguments list = ParseArguments({"--list", "l.txt", "--sort", "natural", "w.avi"});
    ASSERT_TRUE(list.options) << list.error;
    EXPECT_EQ(list.options->listFile, "l.txt");
    EXPECT_EQ(list.options->order, frames::PictureOrder::Natural);
}

// --deflicker's window may be left out, and then takes no argument after it.
TEST(CliOptions, TimeLapseOptions) {
    // A window can be attached to --deflicker only with an equals sign, so in "--deflicker a.bmp
    // w.avi" the picture stays a picture and the window is 15. Giving just --deflicker-region
    // turns deflicker on as well, with the same 15. The row with the region first and
    // "--deflicker=3" after it shows that the later option changes the window and keeps the
    // region.
    const struct {
        Args args;
        std::optional<int32_t> window;  // nothing: no deflicker
        std::optional<deflicker::Region> region;
        // Shows that --deflicker has not swallowed the argument after it: a.bmp must still be
        // here.
        std::vector<std::string> files;
    } cases[] = {
        {{"--deflicker", "a.bmp", "w.avi"}, 15, {}, {"a.bmp"}},
        {{"--deflicker=9", "a.bmp", "w.avi"}, 9, {}, {"a.bmp"}},
        {{"--deflicker-region", "10,20,30,40", "a.bmp", "w.avi"}, 15, deflicker::Region{10, 20, 30, 40}, {"a.bmp"}},
        {{"--deflicker-region=0,0,8,8", "--deflicker=3", "a.bmp", "w.avi"}, 3, deflicker::Region{0, 0, 8, 8}, {"a.bmp"}},
        {{"a.bmp", "w.avi"}, {}, {}, {"a.bmp"}},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args);
        ASSERT_TRUE(parsed.options) << Joined(c.args) << parsed.error;
        const auto& settings = parsed.options->deflicker;
        // First compares whether deflicker is on at all. A mismatch is reported but does not stop
        // the test, so the values inside are read only when both sides have them; the region is
        // guarded in the same way further down.
        EXPECT_EQ(settings.has_value(), c.window.has_value()) << Joined(c.args);
        if (settings && c.window) {
            EXPECT_EQ(settings->window, *c.window) << Joined(c.args);
            EXPECT_EQ(settings->region.has_value(), c.region.has_value()) << Joined(c.args);
            if (settings->region && c.region) {
                EXPECT_EQ(settings->region->x, c.region->x);
                EXPECT_EQ(settings->region->y, c.region->y);
                EXPECT_EQ(settings->region->width, c.region->width);
                EXPECT_EQ(settings->region->height, c.region->height);
            }
        }
        EXPECT_EQ(parsed.options->files, c.files) << Joined(c.args);
    }
    // The three flags stand directly before the output, so this also shows that none of them takes
    // the next argument as its value. The source is a pattern because --fill-gaps is refused
    // without one.
    const ParsedArguments flags =
        ParseArguments({"--pattern", "f%d.dng", "--fill-gaps", "--skip-unreadable", "--raw-half", "w.avi"});
    ASSERT_TRUE(flags.options) << flags.error;
    EXPECT_TRUE(flags.options->fillGaps);
    EXPECT_TRUE(flags.options->skipUnreadable);
    EXPECT_TRUE(flags.options->rawHalf);
}

// An action needs no output file, although an empty command line is refused for lacking one.
// --help holds even when an unknown option follows it. "-qV" shows that short options can share
// one dash: q is taken as a flag and V is then read as the next option.
TEST(CliOptions, ActionsWhereverTheyStand) {
    using Action = CliOptions::Action;
    const struct {
        Args args;
        Action action;
    } cases[] = {
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"--dir", "d", "--help", "--frobnicate"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"-V"}, Action::Version},
        {{"-qV"}, Action::Version},
        {{"--list-codecs"}, Action::ListCodecs},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args);
        ASSERT_TRUE(parsed.options) << Joined(c.args) << parsed.error;
        EXPECT_EQ(parsed.options->action, c.action) << Joined(c.args);
    }
}

// Each row must be refused with exactly this message, so rewording one in the parser means
// changing its row. When two options clash, the message names them in a fixed order and not as
// typed: "--fps 25 --ms 40" reports "--ms and --fps", and "--width 640 --size 720p" reports
// "--size and --width".
TEST(CliOptions, RefusalsNameTheOptionAndTheValue) {
    // Some rows follow from how plain arguments are shared out. In "--dir d a.avi b.avi" the last
    // one is the output, which leaves a.avi as a picture beside --dir. In "--dir d -- o.avi --ms"
    // the output is "--ms" and o.avi is the picture, so the same clash is reported. "a.bmp b.bmp"
    // is refused because b.bmp would become the output, and a picture named last by mistake could
    // be overwritten.
    const struct {
        // Numbers must fill the whole value: " 40", "1.5" and "fast" all fail for --ms, and
        // 99999999999 fails because it is beyond the 32-bit limit of 2147483647. Lists may not
        // have empty items, so both "1,,2" and "3," are refused. A pattern needs exactly one frame
        // number and no stray percent sign, so "f%d%" fails although its %d is good. Long options
        // cannot be shortened: --di is unknown and is not taken as --dir.
        Args args;
        // Quotes the option in the form it was typed, -o or --output, and the value in quotes, so
        // that an empty value or a leading space can be seen. An unknown option is named without
        // its value: "--colour=red" gives "--colour". In a group of short options just the bad
        // letter is named, so "-qx" gives "-x".
        std::string error;
    } cases[] = {
        {{}, "no output file"},
        {{"out.avi"}, "no pictures: give --dir, --strip, --pattern, --list or files"},
        {{"--dir", "d"}, "no output file"},
        {{"--dir", "d", "a.avi", "b.avi"}, "--dir and picture files cannot go together"},
        {{"--pattern", "f%d.bmp", "--list", "-", "o.avi"},
         "--pattern and --list cannot go together"},
        {{"--pattern", "f.bmp", "o.avi"},
         "--pattern \"f.bmp\" has not one frame number, as %d or %04d"},
        {{"--pattern", "f%d_%d.bmp", "o.avi"},
         "--pattern \"f%d_%d.bmp\" has not one frame number, as %d or %04d"},
        {{"--pattern", "f%s.bmp", "o.avi"},
         "--pattern \"f%s.bmp\" has not one frame number, as %d or %04d"},
        {{"--pattern", "f%d%", "o.avi"},
         "--pattern \"f%d%\" has not one frame number, as %d or %04d"},
        {{"--pattern", "f%d.bmp", "--start-number", "-1", "o.avi"},
         "--start-number \"-1\" is not a whole number of 0 or more"},
        {{"--dir", "d", "--start-number", "1", "o.avi"}, "--start-number goes with --pattern"},
        {{"--dir", "d", "--fill-gaps", "o.avi"}, "--fill-gaps goes with --pattern"},
        {{"--strip", "s.bmp", "--cells", "2x1", "--skip-unreadable", "o.avi"},
         "--skip-unreadable does not go with --strip"},
        {{"--strip", "s.bmp", "--cells", "2x1", "--deflicker", "o.avi"}, "--deflicker does not go with --strip"},
        {{"--dir", "d", "--deflicker=4", "o.avi"}, "--deflicker \"4\" is not an odd number of pictures from 3 to 999"},
        {{"--dir", "d", "--deflicker=1", "o.avi"}, "--deflicker \"1\" is not an odd number of pictures from 3 to 999"},
        {{"--dir", "d", "--deflicker-region", "1,2,3", "o.avi"},
         "--deflicker-region \"1,2,3\" is not a part of the frame X,Y,W,H in pixels, as 0,0,640,360"},
        {{"--dir", "d", "--deflicker-region", "0,0,0,5", "o.avi"},
         "--deflicker-region \"0,0,0,5\" is not a part of the frame X,Y,W,H in pixels, as 0,0,640,360"},
        {{"--dir", "d", "--raw-half=1", "o.avi"}, "--raw-half takes no value"},
        {{"--dir", "d", "--stamp", "", "o.avi"}, "--stamp \"\" is empty; give taken, modified, frame, name or a text"},
        {{"--dir", "d", "--stamp", "taken", "--stamp-format", "%Y-%q", "o.avi"},
         "--stamp-format \"%Y-%q\" has %q, which is not one of %Y %y %m %d %e %H %I %M %S %p %b %B %a %A %j %F %T "
         "%R %%"},
        {{"--dir", "d", "--stamp", "taken", "--stamp-format", "%H%", "o.avi"},
         "--stamp-format \"%H%\" ends in a lone %"},
        {{"--dir", "d", "--stamp", "taken", "--stamp-format=", "o.avi"},
         "--stamp-format \"\" is empty; give a time format, as %Y-%m-%d %H:%M"},
        {{"--dir", "d", "--stamp", "name", "--stamp-format", "%H", "o.avi"},
         "--stamp-format goes with --stamp taken or --stamp modified"},
        {{"--dir", "d", "--stamp-size", "0.1", "o.avi"}, "--stamp-size goes with --stamp"},
        {{"--dir", "d", "--stamp-numbers", "1,2", "o.avi"}, "--stamp-numbers goes with --stamp"},
        {{"--dir", "d", "--stamp", "frame", "--stamp-numbers", "1,,2", "o.avi"},
         "--stamp-numbers \"1,,2\" is not a list of whole numbers, as 1,57"},
        {{"--dir", "d", "--stamp", "frame", "--stamp-numbers", "1,-2", "o.avi"},
         "--stamp-numbers \"1,-2\" is not a list of whole numbers, as 1,57"},
        {{"--dir", "d", "--stamp", "frame", "--stamp-numbers", "3,", "o.avi"},
         "--stamp-numbers \"3,\" is not a list of whole numbers, as 1,57"},
        {{"--dir", "d", "--stamp", "x", "--stamp-size", "0.6", "o.avi"},
         "--stamp-size \"0.6\" is not a share of the frame's height from 0.01 to 0.5, as 0.05"},
        {{"--dir", "d", "--stamp", "x", "--stamp-size", "5%", "o.avi"},
         "--stamp-size \"5%\" is not a share of the frame's height from 0.01 to 0.5, as 0.05"},
        {{"--dir", "d", "--stamp", "x", "--stamp-position", "centre", "o.avi"},
         "--stamp-position \"centre\" is not top-left, top-right, bottom-left or bottom-right"},
        {{"--dir", "d", "--watermark", "m.png", "--watermark-position", "top", "o.avi"},
         "--watermark-position \"top\" is not top-left, top-right, bottom-left or bottom-right"},
        {{"--dir", "d", "--watermark", "m.png", "--watermark-opacity", "1.5", "o.avi"},
         "--watermark-opacity \"1.5\" is not an opacity from 0 to 1, as 0.5"},
        {{"--dir", "d", "--watermark", "m.png", "--watermark-opacity", "-0", "o.avi"},
         "--watermark-opacity \"-0\" is not an opacity from 0 to 1, as 0.5"},
        {{"--dir", "d", "--watermark-opacity", "0.5", "o.avi"}, "--watermark-opacity goes with --watermark"},
        {{"--dir", "d", "--watermark", "", "o.avi"}, "--watermark \"\" is empty; give a picture file"},
        {{"--strip", "s.bmp", "--cells", "2x1", "--stamp", "frame", "o.avi"}, "--stamp does not go with --strip"},
        {{"--strip", "s.bmp", "--cells", "2x1", "--watermark", "m.png", "o.avi"},
         "--watermark does not go with --strip"},
        {{"--list", "", "o.avi"}, "--list \"\" is not a file name"},
        {{"--list", "l.txt", "--sort", "name", "o.avi"}, "--sort \"name\" is not natural, given, taken or modified"},
        {{"--dir", "d", "--sort", "natural", "o.avi"}, "--sort goes with picture files or --list"},
        {{"--dir", "d", "--strip", "s.bmp", "--cells", "1x1", "o.avi"},
         "--dir and --strip cannot go together"},
        {{"--strip", "s.bmp", "o.avi"}, "--strip needs --cells"},
        {{"--dir", "d", "--cells", "2x2", "o.avi"}, "--cells goes with --strip"},
        {{"--strip", "s.bmp", "--cells", "0x2", "o.avi"},
         "--cells \"0x2\" is not two positive whole numbers, as 4x2"},
        {{"--strip", "s.bmp", "--cells", "2", "o.avi"},
         "--cells \"2\" is not two positive whole numbers, as 4x2"},
        {{"--strip", "s.bmp", "--cells=2x-1", "o.avi"},
         "--cells \"2x-1\" is not two positive whole numbers, as 4x2"},
        {{"--dir", "d", "--ms", "0", "o.avi"},
         "--ms \"0\" is not a positive whole number of milliseconds"},
        {{"--dir", "d", "--ms", "fast", "o.avi"},
         "--ms \"fast\" is not a positive whole number of milliseconds"},
        {{"--dir", "d", "--ms", "1.5", "o.avi"},
         "--ms \"1.5\" is not a positive whole number of milliseconds"},
        {{"--dir", "d", "--ms", " 40", "o.avi"},
         "--ms \" 40\" is not a positive whole number of milliseconds"},
        {{"--dir", "d", "--ms", "99999999999", "o.avi"},
         "--ms \"99999999999\" is not a positive whole number of milliseconds"},
        {{"--dir", "d", "--fps", "29,97", "o.avi"},
         "--fps \"29,97\" is not a frame rate, as 25, 29.97 or 30000/1001"},
        {{"--dir", "d", "--fps=0", "o.avi"},
         "--fps \"0\" is not a frame rate, as 25, 29.97 or 30000/1001"},
        {{"--dir", "d", "--fps", "25", "--ms", "40", "o.avi"}, "--ms and --fps cannot go together"},
        {{"--dir", "d", "--bpp", "16", "o.avi"}, "--bpp \"16\" is not 8 or 24"},
        {{"--dir", "d", "--codec", "TOOLONG", "o.avi"},
         "--codec \"TOOLONG\" is not a code of up to four characters, as MRLE"},
        {{"--dir", "d", "--codec=", "o.avi"},
         "--codec \"\" is not a code of up to four characters, as MRLE"},
        {{"--dir", "d", "--palette", "", "o.avi"},
         "--palette \"\" is not 16, halftone, websafe, optimal[:N] or a palette file"},
        {{"--dir", "d", "-o", "", "x.avi"}, "-o \"\" is not a file name"},
        {{"--dir", "d", "--colour", "red", "o.avi"}, "unknown option --colour"},
        {{"--dir", "d", "--colour=red", "o.avi"}, "unknown option --colour"},
        {{"--dir", "d", "-x", "o.avi"}, "unknown option -x"},
        {{"--dir", "d", "-qx", "o.avi"}, "unknown option -x"},
        {{"--dir", "d", "--di", "o.avi"}, "unknown option --di"},
        {{"--dir", "d", "--", "o.avi", "--ms"}, "--dir and picture files cannot go together"},
        {{"a.bmp", "b.bmp"},
         "b.bmp would be the output: end the movie's name in .avi or give it with -o"},
        {{"a.bmp", "movie"},
         "movie would be the output: end the movie's name in .avi or give it with -o"},
        {{"--dir", "d", "o.avi", "--ms"}, "--ms needs a value"},
        {{"--dir", "d", "o.avi", "-o"}, "-o needs a value"},
        {{"--dir", "d", "--quiet=yes", "o.avi"}, "--quiet takes no value"},
        {{"--list-codecs", "o.avi"}, "--list-codecs stands alone"},
        {{"--dir", "d", "--size", "1280", "o.avi"},
         "--size \"1280\" is not a frame size, as 1280x720, 720p, 1080p or 4k"},
        {{"--dir", "d", "--width", "0", "o.avi"},
         "--width \"0\" is not a whole number of pixels from 1 to 16384"},
        {{"--dir", "d", "--height", "20000", "o.avi"},
         "--height \"20000\" is not a whole number of pixels from 1 to 16384"},
        {{"--dir", "d", "--scale", "2", "o.avi"}, "--scale \"2\" is not a scale, as 50%, 2x or 4x"},
        {{"--dir", "d", "--fit", "fill", "o.avi"},
         "--fit \"fill\" is not contain, cover, stretch or none"},
        {{"--dir", "d", "--background", "mauve", "o.avi"},
         "--background \"mauve\" is not a colour, as black, white or #20A0FF"},
        {{"--dir", "d", "--scale-filter", "bilinear", "o.avi"},
         "--scale-filter \"bilinear\" is not nearest, area, bicubic or lanczos"},
        {{"--strip", "s.png", "--cells", "2x2", "--sort", "taken", "o.avi"},
         "--sort does not go with --strip"},
        {{"--strip", "s.png", "--cells", "2x2", "--reverse", "o.avi"},
         "--reverse does not go with --strip"},
        {{"--dir", "d", "--length", "30s", "--ms", "40", "o.avi"},
         "--length and --ms cannot go together"},
        {{"--dir", "d", "--fps", "25", "--length", "1:30", "o.avi"},
         "--length and --fps cannot go together"},
        {{"--dir", "d", "--length", "0s", "o.avi"},
         "--length \"0s\" is not a duration, as 30s, 2.5s, 500ms or 1:30"},
        {{"--dir", "d", "--hold-last", "long", "o.avi"},
         "--hold-last \"long\" is not a duration, as 30s, 2.5s, 500ms or 1:30"},
        {{"--dir", "d", "--every", "0", "o.avi"}, "--every \"0\" is not a whole number from 1 to 10000"},
        {{"--dir", "d", "--repeat", "2.5", "o.avi"},
         "--repeat \"2.5\" is not a whole number from 1 to 10000"},
        {{"--dir", "d", "--margin", "2", "o.avi"}, "--margin goes with --strip"},
        {{"--dir", "d", "--skip-empty", "o.avi"}, "--skip-empty goes with --strip"},
        {{"--strip", "s.png", "--cell-size", "32", "o.avi"},
         "--cell-size \"32\" is not a cell size in pixels, as 32x32"},
        {{"--strip", "s.png", "--cells", "2x2", "--spacing", "-1", "o.avi"},
         "--spacing \"-1\" is not a whole number of pixels from 0 to 16384"},
        {{"--dir", "d", "--width", "640", "--size", "720p", "o.avi"},
         "--size and --width cannot go together"},
        {{"--dir", "d", "--scale", "2x", "--height", "480", "o.avi"},
         "--height and --scale cannot go together"},
        {{"--dir", "d", "--list-codecs"}, "--list-codecs stands alone"},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseArguments(c.args);
        // Neither check stops the test, so a single run reports every row that differs. A row that
        // is wrongly accepted also shows its error text beside the expected one.
        EXPECT_FALSE(parsed.options) << Joined(c.args);
        EXPECT_EQ(parsed.error, c.error) << Joined(c.args);
    }
}

// A stamp's and a watermark's settings count whether they come before or
// after the stamp; what is not given keeps its default.
TEST(CliOptions, StampSettingsComeInAnyOrder) {
    // --stamp-size and --watermark-position come before the options they belong to, and
    // --stamp-position comes after. A parser that started a fresh stamp on reaching --stamp would
    // lose the size given earlier.
    const ParsedArguments parsed =
        ParseArguments({"--stamp-size", "0.125", "--watermark-position", "bottom-left", "--dir", "d", "--stamp",
                        "modified", "--watermark", "m.png", "--stamp-position", "top-left", "o.avi"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const stamp::Settings& stamps = parsed.options->stamps;
    // Both parts are optional and are read through pointers or optionals below, so the test must
    // stop here if either is absent.
    ASSERT_TRUE(stamps.text && stamps.watermark);
    EXPECT_EQ(stamps.text->what, stamp::What::Modified);
    // 0.125 is one eighth, which binary floating point holds exactly, so comparing with plain
    // equality is sound. A value such as 0.1 would depend on how it was rounded.
    EXPECT_EQ(stamps.text->size, 0.125);
    EXPECT_EQ(stamps.text->corner, stamp::Corner::TopLeft);
    // No --stamp-format was given, so this is the default format. The opacity of 0.5 checked below
    // is likewise a default, as --watermark-opacity is absent.
    EXPECT_EQ(stamps.text->timeFormat, "%Y-%m-%d %H:%M");
    EXPECT_EQ(stamps.watermark->path, "m.png");
    EXPECT_EQ(stamps.watermark->corner, stamp::Corner::BottomLeft);
    EXPECT_EQ(stamps.watermark->opacity, 0.5);
    EXPECT_FALSE(ParseArguments({"--dir", "d", "o.avi"}).options->stamps.Any());
}

// --help shows every option of the table, with its value.
TEST(CliOptions, HelpShowsEveryOption) {
    const std::string help = HelpText();
    // rfind with a start of 0 can match only at the very beginning, so this means "starts with".
    // The usage line must be the first line of the help, with its line break.
    EXPECT_EQ(help.rfind(UsageLine() + "\n", 0), 0u);
    // Walks the parser's own option table, so an option added there without appearing in the help
    // fails here with no change to this test.
    for (const OptionSpec& option : OptionTable()) {
        std::string shown = option.longName;
        // A value that may be left out follows the name at once: --deflicker[=N].
        if (option.valueName) shown += (option.valueName[0] == '[' ? "" : " ") + std::string(option.valueName);
        // The short form goes in front, so an option with the letter q is looked for as "-q, "
        // followed by its long form. The whole text is searched for in one piece, so the help must
        // not break a line or pad between the forms and the value's name.
        if (option.shortName) shown = std::string("-") + option.shortName + ", " + shown;
        EXPECT_NE(help.find(shown), std::string::npos) << shown;
        // The description must also appear unchanged and in one piece. Wrapping it while printing
        // would fail this check, so any line breaks have to be in the table's text already.
        EXPECT_NE(help.find(option.help), std::string::npos) << option.help;
    }
    // getline drops the line break, so the limit of 80 applies to the text alone. size() counts
    // bytes, so a character outside ASCII counts more than once.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;  // fits a terminal
    }
    // Checks the program's name and the space after it; the version that follows is left open, so
    // a new release does not break the test.
    EXPECT_EQ(VersionText().rfind("stillweave-cli ", 0), 0u);
}

// The folder and the last ending are dropped, so "a.b.avi" keeps "a.b". A dot in the folder's name
// does not count, and a name that starts with its only dot has no ending to drop, so "dir.x/.avi"
// gives ".avi". The result is cut at 64 bytes.
TEST(CliOptions, DefaultStreamNameIsTheOutputsBaseName) {
    EXPECT_EQ(DefaultStreamName("movies/Orvalis.AVI"), "Orvalis");
    EXPECT_EQ(DefaultStreamName("clip"), "clip");
    EXPECT_EQ(DefaultStreamName("a.b.avi"), "a.b");
    EXPECT_EQ(DefaultStreamName("dir.x/.avi"), ".avi");
    EXPECT_EQ(DefaultStreamName(std::string(70, 'n') + ".avi"), std::string(64, 'n'));
    std::string accented;
    // Each accented letter takes two bytes in UTF-8, so the 70 letters make 140 bytes, well over
    // the limit.
    for (int i = 0; i < 70; ++i) accented += "\xC3\xA9";
    std::string expected;
    for (int i = 0; i < 32; ++i) expected += "\xC3\xA9";  // 64 bytes, no character split
    EXPECT_EQ(DefaultStreamName(accented + ".avi"), expected);
    // The leading x shifts the letters by one byte, so the limit falls inside one of them. x and
    // 31 letters make 1 + 62 = 63 bytes, and another letter would make 65. The name therefore
    // stops at 63 bytes and does not end in half a character.
    EXPECT_EQ(DefaultStreamName("x" + accented + ".avi"), "x" + expected.substr(0, 62));
}

}  // namespace
}  // namespace sw::cli
