/*
 * Turns command-line options into fields of a CliOptions by way of one constant table, in which
 * each row joins an option's names, help text and group to a setter. A setter checks its text,
 * stores the result and returns an empty string, or returns a phrase such as "is not 8 or 24" that
 * completes a sentence about the refused value. The lookups at the end scan that same table, so an
 * option exists for them as soon as it has a row. Setters share nothing but the CliOptions they
 * are handed: where several write one field the later call wins, while the stamp, watermark and
 * deflicker settings build up over several calls in any order.
 */
#include "cli/OptionTable.h"

#include <charconv>

#include "avi/FourCC.h"
#include "cli/FrameRateText.h"
#include "cli/PictureFiles.h"
#include "frames/ShapeText.h"
#include "frames/TimeText.h"
#include "stamp/Words.h"

namespace sw::cli {
namespace {

using Group = OptionSpec::Group;

// Digits only, as typed for a count: no sign, no blanks, no fraction.
std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars would take a leading minus, so the first character is checked here; "-5" and "+5"
    // both end at this line, and so does an empty text before its first character is read.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Two different refusals: a number too large for 32 bits, as 2147483648, sets the error, while
    // "12px" parses as 12 but stops before the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// As WholeNumber, but "0" is refused too, so callers need no test of their own for zero.
std::optional<int32_t> PositiveNumber(std::string_view text) {
    const std::optional<int32_t> value = WholeNumber(text);
    return value && *value > 0 ? value : std::nullopt;
}

// Up to four printable ASCII characters; shorter codes are padded with
// blanks, as in "DIB ".
std::optional<int32_t> ParseFourCC(std::string text) {
    // An empty text must be refused here, since the padding below would turn it into a code of
    // four blanks.
    if (text.empty() || text.size() > 4) return std::nullopt;
    for (char c : text) {
        // Bytes above 0x7F are refused whether char is signed or not: as negative numbers they
        // fall below 0x20, as positive ones they lie above 0x7E.
        if (c < 0x20 || c > 0x7E) return std::nullopt;
    }
    text.resize(4, ' ');
    return avi::FourCCFromString(text);
}

// Choosing a source sets both the kind and its own field. A later --strip, --pattern or --list
// changes the kind but leaves the directory stored, so readers must go by `source` and not by
// which field is filled.
std::string SetDirectory(const std::string& value, CliOptions& options) {
    options.source = CliOptions::Source::Directory;
    options.directory = value;
    return {};
}

std::string SetStrip(const std::string& value, CliOptions& options) {
    options.source = CliOptions::Source::Strip;
    options.stripFile = value;
    return {};
}

std::string SetCells(const std::string& value, CliOptions& options) {
    // The first x divides the value: "4x2" gives "4" and "2". In "4x2x1" the second part is "2x1",
    // which is no whole number, and "4x" leaves an empty second part; both are refused.
    const size_t by = value.find_first_of("xX");
    // Without an x the position is npos, and npos + 1 wraps round to 0, so both halves test for it
    // before cutting the text.
    const auto x = by == std::string::npos ? std::nullopt : PositiveNumber(value.substr(0, by));
    const auto y = by == std::string::npos ? std::nullopt : PositiveNumber(value.substr(by + 1));
    if (!x || !y) return "is not two positive whole numbers, as 4x2";
    // The counts are held twice, in the options themselves and in the sheet layout. Both pairs
    // have to be written together to stay equal.
    options.cellsX = *x;
    options.cellsY = *y;
    options.sheet.cellsX = *x;
    options.sheet.cellsY = *y;
    return {};
}

std::string SetCellSize(const std::string& value, CliOptions& options) {
    const auto size = frames::ParseFrameSize(value);
    // ParseFrameSize also knows named sizes such as 720p, which make no sense for a cell; asking
    // for an x in the text leaves only the WxH form.
    if (!size || value.find_first_of("xX") == std::string::npos) {
        return "is not a cell size in pixels, as 32x32";
    }
    options.sheet.cellSize = *size;
    return {};
}

// The field is a template argument, so each use in the table is an ordinary function with the
// signature every setter has. Zero is accepted, as a sheet may have no margin or spacing.
template <int32_t frames::SheetLayout::*field>
std::string SetSheetPixels(const std::string& value, CliOptions& options) {
    const auto pixels = WholeNumber(value);
    if (!pixels || *pixels > 16384) return "is not a whole number of pixels from 0 to 16384";
    options.sheet.*field = *pixels;
    return {};
}

std::string SetSkipEmpty(const std::string&, CliOptions& options) {
    options.skipEmpty = true;
    return {};
}

std::string SetPattern(const std::string& value, CliOptions& options) {
    // The parsed pattern is used only as a check; the text itself is what gets stored. A refused
    // pattern leaves the source as it was.
    if (!ParseNumberedPattern(value)) return "has not one frame number, as %d or %04d";
    options.source = CliOptions::Source::Pattern;
    options.pattern = value;
    return {};
}

// Serves the plain switches whose only effect is one bool. It can turn a flag on but not off, so
// repeating the option changes nothing.
template <bool CliOptions::*field>
std::string SetFlag(const std::string&, CliOptions& options) {
    options.*field = true;
    return {};
}

// The window, odd so it centres on each picture; no value for the default.
std::string SetDeflicker(const std::string& value, CliOptions& options) {
    // Starts from the settings already there, so a region given before --deflicker is kept. With
    // an empty value the window also stays as it stands, which is the default unless an earlier
    // option set one.
    deflicker::Settings settings = options.deflicker.value_or(deflicker::Settings{});
    if (!value.empty()) {
        const auto window = PositiveNumber(value);
        // An odd window has a middle: 15 pictures are the one in question with 7 on either side,
        // where 16 could not be split evenly.
        if (!window || *window < 3 || *window > 999 || *window % 2 == 0) {
            return "is not an odd number of pictures from 3 to 999";
        }
        settings.window = *window;
    }
    options.deflicker = settings;
    return {};
}

// X,Y,W,H in the frame's pixels; deflicker with its default window when
// not asked for otherwise.
std::string SetDeflickerRegion(const std::string& value, CliOptions& options) {
    int32_t numbers[4] = {};
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three numbers end at a comma and the fourth at the end of the text.
        // "0,0,640,360" has commas at 1, 3 and 7, so the last part starts at 8. A fifth number
        // would leave a comma inside that last part, which WholeNumber refuses; a missing comma
        // gives npos and is refused as well.
        const size_t comma = i < 3 ? value.find(',', at) : value.size();
        const auto number = comma == std::string::npos ? std::nullopt : WholeNumber(value.substr(at, comma - at));
        // X and Y may be 0, the frame's edge, but a width or height of 0 would leave no pixels to
        // measure.
        if (!number || (i >= 2 && *number == 0)) {
            return "is not a part of the frame X,Y,W,H in pixels, as 0,0,640,360";
        }
        numbers[i] = *number;
        at = comma + 1;
    }
    // Keeps a window chosen earlier; asking for a region alone is enough to turn deflickering on.
    deflicker::Settings settings = options.deflicker.value_or(deflicker::Settings{});
    settings.region = deflicker::Region{numbers[0], numbers[1], numbers[2], numbers[3]};
    options.deflicker = settings;
    return {};
}

// The settings of a text stamp or a watermark given before the stamp itself
// wait in it until it comes.
stamp::TextStamp& TextStampOf(CliOptions& options) {
    // Creates the stamp on first use and afterwards returns the same one, so the stamp options
    // work in any order. The reference points into `options` and holds only while that stamp stays
    // in place.
    if (!options.stamps.text) options.stamps.text = stamp::TextStamp{};
    return *options.stamps.text;
}

stamp::Watermark& WatermarkOf(CliOptions& options) {
    if (!options.stamps.watermark) options.stamps.watermark = stamp::Watermark{};
    return *options.stamps.watermark;
}

std::string SetStamp(const std::string& value, CliOptions& options) {
    if (value.empty()) return "is empty; give taken, modified, frame, name or a text";
    stamp::TextStamp& stamp = TextStampOf(options);
    // Only the kind and the text are taken from the fresh stamp. Assigning it whole would reset a
    // corner, size or time format that came before --stamp on the command line.
    const stamp::TextStamp chosen = stamp::StampFor(value);
    stamp.what = chosen.what;
    stamp.text = chosen.text;
    return {};
}

std::string SetStampFormat(const std::string& value, CliOptions& options) {
    if (value.empty()) return std::string("is empty; give a time format, as ") + stamp::kDefaultTimeFormat;
    // The format is checked before TextStampOf is called, so a refused value does not create a
    // stamp. The other stamp and watermark setters keep the same order.
    if (std::string problem = stamp::TimeFormatProblem(value); !problem.empty()) return problem;
    TextStampOf(options).timeFormat = value;
    return {};
}

// Shared by the stamp and the watermark, so both name the same four corners in the same words.
constexpr const char* kNotACorner = "is not top-left, top-right, bottom-left or bottom-right";

std::string SetStampPosition(const std::string& value, CliOptions& options) {
    const auto corner = stamp::CornerNamed(value);
    if (!corner) return kNotACorner;
    TextStampOf(options).corner = *corner;
    return {};
}

std::string SetStampSize(const std::string& value, CliOptions& options) {
    const auto share = stamp::SizeShare(value);
    if (!share) return "is not a share of the frame's height from 0.01 to 0.5, as 0.05";
    // Stored as a share and not in pixels, so it holds for whatever height the frame gets: 0.05 of
    // 720 lines is 36.
    TextStampOf(options).size = *share;
    return {};
}

// Whole numbers separated by commas, as 1,57.
std::string SetStampNumbers(const std::string& value, CliOptions& options) {
    std::vector<int64_t> numbers;
    // The test is <= and not <, so that an empty value or one ending in a comma still yields a
    // last, empty part, which is then refused. For "1,57" the parts start at 0 and 2; after the
    // second, `at` is 5, past the size of 4, and the loop ends.
    for (size_t at = 0; at <= value.size();) {
        // After the last comma find returns npos, the largest size_t; the minimum turns that into
        // the end of the text.
        const size_t comma = std::min(value.find(',', at), value.size());
        const std::string_view digits = std::string_view(value).substr(at, comma - at);
        int64_t number = 0;
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // WholeNumber is not used because these numbers are 64 bits wide. The minus sign has to be
        // tested separately, as from_chars accepts it; an overflow shows in `error` and trailing
        // characters in `stop`.
        if (digits.empty() || digits[0] == '-' || error != std::errc() || stop != digits.data() + digits.size()) {
            return "is not a list of whole numbers, as 1,57";
        }
        numbers.push_back(number);
        at = comma + 1;
    }
    // Assigned only once the whole list has parsed, so a bad entry leaves the earlier list
    // untouched. A second --stamp-numbers replaces the first and does not add to it.
    options.stampNumbers = std::move(numbers);
    return {};
}

std::string SetWatermark(const std::string& value, CliOptions& options) {
    if (value.empty()) return "is empty; give a picture file";
    // Only the path is set, so an opacity or corner given before --watermark survives.
    WatermarkOf(options).path = value;
    return {};
}

std::string SetWatermarkOpacity(const std::string& value, CliOptions& options) {
    const auto opacity = stamp::OpacityValue(value);
    if (!opacity) return "is not an opacity from 0 to 1, as 0.5";
    WatermarkOf(options).opacity = *opacity;
    return {};
}

std::string SetWatermarkPosition(const std::string& value, CliOptions& options) {
    const auto corner = stamp::CornerNamed(value);
    if (!corner) return kNotACorner;
    WatermarkOf(options).corner = *corner;
    return {};
}

std::string SetStartNumber(const std::string& value, CliOptions& options) {
    // Stores first and tests afterwards, so a refused value also clears an earlier start number.
    // The test asks whether there is a number, not whether it is nonzero: 0 is a valid start.
    options.startNumber = WholeNumber(value);
    return options.startNumber ? "" : "is not a whole number of 0 or more";
}

std::string SetList(const std::string& value, CliOptions& options) {
    // Only an empty name is refused here; "-" is stored as typed, like any other name.
    if (value.empty()) return "is not a file name";
    options.source = CliOptions::Source::List;
    options.listFile = value;
    return {};
}

std::string SetSort(const std::string& value, CliOptions& options) {
    using Order = frames::PictureOrder;
    // The words must match exactly, in lower case. An unknown word leaves the order as it was.
    if (value == "given") options.order = Order::Given;
    else if (value == "natural") options.order = Order::Natural;
    else if (value == "taken") options.order = Order::Taken;
    else if (value == "modified") options.order = Order::Modified;
    else return "is not natural, given, taken or modified";
    return {};
}

std::string SetReverse(const std::string&, CliOptions& options) {
    options.reverse = true;
    return {};
}

std::string SetOutput(const std::string& value, CliOptions& options) {
    if (value.empty()) return "is not a file name";
    options.output = value;
    return {};
}

std::string SetFrameMs(const std::string& value, CliOptions& options) {
    const auto ms = PositiveNumber(value);
    if (!ms) return "is not a positive whole number of milliseconds";
    // The milliseconds and the rate of --fps go to separate fields, and neither setter clears the
    // other's.
    options.frameMs = *ms;
    return {};
}

std::string SetFrameRate(const std::string& value, CliOptions& options) {
    // A refused rate empties the field, just as with the start number.
    options.frameRate = ParseFrameRate(value);
    return options.frameRate ? "" : "is not a frame rate, as 25, 29.97 or 30000/1001";
}

std::string SetName(const std::string& value, CliOptions& options) {
    options.name = value;
    return {};
}

std::string SetDepth(const std::string& value, CliOptions& options) {
    // Compared as text, so "08" or "24 " is refused although its number would fit.
    if (value != "8" && value != "24") return "is not 8 or 24";
    options.bitsPerPixel = value == "8" ? 8 : 24;
    // Since 8 is also the default, the depth alone cannot tell a chosen 8 from an untouched one;
    // this flag can.
    options.depthGiven = true;
    return {};
}

std::string SetCodec(const std::string& value, CliOptions& options) {
    options.codec = ParseFourCC(value);
    // The text is kept beside the code because the code is padded: typed as "DIB", it is stored as
    // "DIB " in the one and "DIB" in the other.
    options.codecText = value;
    return options.codec ? "" : "is not a code of up to four characters, as MRLE";
}

// "optimal" or "optimal:N" with N from 2 to 256.
std::optional<int32_t> OptimalColours(const std::string& value) {
    // Three outcomes: no value when the text is some other palette, 0 when it begins as "optimal:"
    // but its count is bad, and otherwise the count. So "websafe" gives nothing, "optimal:1" gives
    // 0, "optimal:16" gives 16, and "optimal" alone gives 256.
    if (value == "optimal") return 256;
    if (!value.starts_with("optimal:")) return std::nullopt;
    // Skips the eight characters of "optimal:". With nothing after the colon the rest is empty and
    // counts as a bad number.
    const auto colours = PositiveNumber(value.substr(8));
    if (!colours || *colours < 2 || *colours > 256) return 0;
    return colours;
}

std::string SetPalette(const std::string& value, CliOptions& options) {
    if (value.empty()) return "is not 16, halftone, websafe, optimal[:N] or a palette file";
    const std::optional<int32_t> optimal = OptimalColours(value);
    // An optional without a value does not equal 0, so palette names and file names pass this test
    // and only a malformed count is stopped.
    if (optimal == 0) return "is not optimal:N with N from 2 to 256 colours";
    options.palette = value;
    options.paletteGiven = true;
    // Written on each call, so that a later palette of another kind, as in "--palette optimal:16
    // --palette websafe", puts the count back to 0.
    options.optimalColours = optimal.value_or(0);
    return {};
}

std::string SetDither(const std::string& value, CliOptions& options) {
    const auto dither = quantise::DitheringNamed(value);
    if (!dither) return "is not none, fs or ordered";
    options.dither = *dither;
    return {};
}

std::string SetFormat(const std::string& value, CliOptions& options) {
    options.formatGiven = container::FormatNamed(value);
    // The accepted names are listed by the container code, which also does the lookup. The table's
    // help text spells them out separately and needs its own change when a format is added.
    return options.formatGiven ? "" : "is not " + container::FormatNameList();
}

std::string SetQuality(const std::string& value, CliOptions& options) {
    const auto quality = PositiveNumber(value);
    if (!quality || *quality > 100) return "is not a whole number from 1 to 100";
    // Stored as an optional, so that no value can mean the codec's own default.
    options.quality = quality;
    return {};
}

std::string SetLoop(const std::string& value, CliOptions& options) {
    const auto loop = WholeNumber(value);
    if (!loop || *loop > 65535) return "is not a whole number from 0 to 65535";
    // Here 0 is a real choice, to play forever, so absence has to be told by the empty optional
    // and not by the number.
    options.loop = loop;
    return {};
}

std::string SetSize(const std::string& value, CliOptions& options) {
    const auto size = frames::ParseFrameSize(value);
    if (!size) return "is not a frame size, as 1280x720, 720p, 1080p or 4k";
    // --size, --width, --height and --scale all write this one request, so the last of them
    // decides alone. A --width followed by --height is not combined into a size; only the height
    // remains.
    options.shape.size = {frames::SizeRequest::Kind::Exact, size->width, size->height};
    return {};
}

template <frames::SizeRequest::Kind kind>
std::string SetSide(const std::string& value, CliOptions& options) {
    const auto side = PositiveNumber(value);
    if (!side || *side > frames::kMaxFrameSide) return "is not a whole number of pixels from 1 to 16384";
    // The number goes into both places, and the kind tells which side was asked for; the other
    // side is no request for a square.
    options.shape.size = {kind, *side, *side};
    return {};
}

std::string SetScale(const std::string& value, CliOptions& options) {
    const auto scale = frames::ParseScale(value);
    if (!scale) return "is not a scale, as 50%, 2x or 4x";
    options.shape.size = *scale;
    return {};
}

std::string SetFit(const std::string& value, CliOptions& options) {
    const auto fit = frames::ParseFit(value);
    if (!fit) return "is not contain, cover, stretch or none";
    options.shape.fit = *fit;
    return {};
}

std::string SetBackground(const std::string& value, CliOptions& options) {
    const auto colour = frames::ParseColour(value);
    if (!colour) return "is not a colour, as black, white or #20A0FF";
    options.shape.background = *colour;
    return {};
}

std::string SetScaleFilter(const std::string& value, CliOptions& options) {
    const auto filter = frames::ParseScaleFilter(value);
    if (!filter) return "is not nearest, area, bicubic or lanczos";
    options.shape.filter = *filter;
    return {};
}

// Sets one of the timing's durations.
template <std::optional<int64_t> frames::Timing::*field>
std::string SetDuration(const std::string& value, CliOptions& options) {
    // Durations are kept in whole milliseconds, so 2.5s becomes 2500. The fields are optionals,
    // which keeps "not given" apart from any length.
    const auto ms = frames::ParseDuration(value);
    if (!ms) return "is not a duration, as 30s, 2.5s, 500ms or 1:30";
    options.timing.*field = ms;
    return {};
}

// Shared by --every and --repeat, whose fields are plain numbers; zero is refused, since neither
// every 0th picture nor 0 frames a picture has a meaning.
template <int32_t frames::Timing::*field>
std::string SetCount(const std::string& value, CliOptions& options) {
    const auto count = PositiveNumber(value);
    if (!count || *count > 10000) return "is not a whole number from 1 to 10000";
    options.timing.*field = *count;
    return {};
}

std::string SetBounce(const std::string&, CliOptions& options) {
    options.timing.bounce = true;
    return {};
}

std::string SetQuiet(const std::string&, CliOptions& options) {
    options.quiet = true;
    return {};
}

// --overwrite and --no-overwrite write the same field, so when both are given the later one holds.
template <CliOptions::Overwrite overwrite>
std::string SetOverwrite(const std::string&, CliOptions& options) {
    options.overwrite = overwrite;
    return {};
}

// Only records what to do. The listing, help and version options share one field, so the last of
// them given is the one that stays.
template <CliOptions::Action action>
std::string SetAction(const std::string&, CliOptions& options) {
    options.action = action;
    return {};
}

// A row holds the long name with its dashes, the short letter or 0 for none, the value's name, the
// group, the help text and the setter. A null value name marks an option that takes no value, and
// one beginning with "[" an option whose value may be left out, so that bracket is more than
// decoration. Names must be unique, because the lookups stop at the first match.
constexpr OptionSpec kOptions[] = {
    {"--dir", 0, "DIR", Group::Source, "every picture file of DIR, in natural order", SetDirectory},
    {"--strip", 0, "FILE", Group::Source, "one picture strip, cut into the cells of --cells",
     SetStrip},
    {"--cells", 0, "XxY", Group::Pictures, "the strip's columns and rows, as 4x2", SetCells},
    {"--cell-size", 0, "WxH", Group::Pictures, "the strip's cells in pixels; the counts follow",
     SetCellSize},
    {"--margin", 0, "N", Group::Pictures, "pixels around the strip's cells (default 0)",
     SetSheetPixels<&frames::SheetLayout::margin>},
    {"--spacing", 0, "N", Group::Pictures, "pixels between the strip's cells (default 0)",
     SetSheetPixels<&frames::SheetLayout::spacing>},
    {"--skip-empty", 0, nullptr, Group::Pictures, "no frames for the strip's cells of one colour",
     SetSkipEmpty},
    {"--pattern", 0, "PATTERN", Group::Source, "numbered files, as f%04d.bmp, to the first gap",
     SetPattern},
    {"--start-number", 0, "N", Group::Pictures, "the first number of --pattern (default: 0 to 4)",
     SetStartNumber},
    {"--fill-gaps", 0, nullptr, Group::Pictures,
     "--pattern past gaps, each showing the frame before",
     SetFlag<&CliOptions::fillGaps>},
    {"--skip-unreadable", 0, nullptr, Group::Pictures,
     "leave out unreadable pictures, naming them", SetFlag<&CliOptions::skipUnreadable>},
    {"--raw-half", 0, nullptr, Group::Pictures,
     "camera RAW at half size, about 4x faster", SetFlag<&CliOptions::rawHalf>},
    {"--list", 0, "FILE", Group::Source, "picture files, one a line; - reads standard input",
     SetList},
    {"--sort", 0, "natural|given|taken|modified", Group::Pictures,
     "by name, as given, capture or file time", SetSort},
    {"--reverse", 0, nullptr, Group::Pictures, "the pictures in the opposite order", SetReverse},
    {"--output", 'o', "FILE", Group::Movie, "the movie to write; - for standard output", SetOutput},
    {"--ms", 0, "N", Group::Movie, "milliseconds a frame, a whole number (default 40)", SetFrameMs},
    {"--fps", 0, "RATE", Group::Movie, "frames a second, as 25, 29.97, 30000/1001 or ntsc",
     SetFrameRate},
    {"--length", 0, "DURATION", Group::Movie, "the whole movie, as 30s or 1:30; sets the rate",
     SetDuration<&frames::Timing::length>},
    {"--hold-first", 0, "DURATION", Group::Movie, "how long the first picture stays, as 2s",
     SetDuration<&frames::Timing::holdFirst>},
    {"--hold-last", 0, "DURATION", Group::Movie, "how long the last picture stays, as 3s",
     SetDuration<&frames::Timing::holdLast>},
    {"--every", 0, "N", Group::Pictures, "every Nth picture only", SetCount<&frames::Timing::every>},
    {"--repeat", 0, "N", Group::Movie, "each picture N frames (2: on twos)",
     SetCount<&frames::Timing::repeat>},
    {"--bounce", 0, nullptr, Group::Movie, "forward, then back without repeating the ends",
     SetBounce},
    {"--deflicker", 0, "[=N]", Group::Movie,
     "even brightness over N frames (default 15)", SetDeflicker},
    {"--deflicker-region", 0, "X,Y,W,H", Group::Movie,
     "the part of the frame whose brightness counts", SetDeflickerRegion},
    {"--stamp", 0, "taken|modified|frame|name|TEXT", Group::Movie,
     "draw capture/file time, number, name or TEXT", SetStamp},
    {"--stamp-format", 0, "FORMAT", Group::Movie, "the stamp's time, as %Y-%m-%d %H:%M (default)",
     SetStampFormat},
    {"--stamp-position", 0, "top-left|top-right|bottom-left|bottom-right", Group::Movie,
     "the stamp's corner (default bottom-right)", SetStampPosition},
    {"--stamp-size", 0, "SHARE", Group::Movie, "the stamp's height in the frame's (default 0.05)",
     SetStampSize},
    {"--stamp-numbers", 0, "N,N,...", Group::Movie,
     "the numbers --stamp frame shows, in turn", SetStampNumbers},
    {"--watermark", 0, "PICTURE", Group::Movie, "a picture laid over every frame", SetWatermark},
    {"--watermark-opacity", 0, "0..1", Group::Movie, "how much the watermark covers (default 0.5)",
     SetWatermarkOpacity},
    {"--watermark-position", 0, "top-left|top-right|bottom-left|bottom-right", Group::Movie,
     "the watermark's corner (default top-right)",
     SetWatermarkPosition},
    {"--name", 0, "TEXT", Group::Movie, "stream name (default: the output's base name)", SetName},
    {"--bpp", 0, "8|24", Group::Movie, "bits per pixel (default 8)", SetDepth},
    {"--codec", 0, "FOURCC", Group::Movie, "the compressor (default: suggested for the depth)",
     SetCodec},
    {"--format", 0, "avi|mp4|mkv|webm|gif|apng|webp", Group::Movie,
     "the container (default: the output's extension)", SetFormat},
    {"--quality", 0, "1..100", Group::Movie, "lossy codecs: higher is better (default: codec's)",
     SetQuality},
    {"--loop", 0, "N", Group::Movie, "GIF, APNG, WebP: times played, 0 forever (default)", SetLoop},
    {"--palette", 0, "16|halftone|websafe|optimal[:N]|FILE", Group::Movie,
     "8-bit palette (default 16); optimal: from pictures", SetPalette},
    {"--dither", 0, "none|fs|ordered", Group::Movie,
     "8 bits: nearest (default), Floyd-Steinberg, Bayer", SetDither},
    {"--size", 0, "WxH|720p|1080p|4k", Group::Movie,
     "frame size (default: the first picture's)", SetSize},
    {"--width", 0, "W", Group::Movie, "frame width; height from the first's aspect",
     SetSide<frames::SizeRequest::Kind::Width>},
    {"--height", 0, "H", Group::Movie, "frame height; width from the first's aspect",
     SetSide<frames::SizeRequest::Kind::Height>},
    {"--scale", 0, "50%|2x|4x", Group::Movie, "frame size as the first picture's times a factor",
     SetScale},
    {"--fit", 0, "contain|cover|stretch|none", Group::Movie,
     "how pictures fill the frame (default contain)", SetFit},
    {"--background", 0, "COLOUR", Group::Movie, "around letterboxed pictures (default black)",
     SetBackground},
    {"--scale-filter", 0, "nearest|area|bicubic|lanczos", Group::Movie,
     "how pictures are scaled (default lanczos)", SetScaleFilter},
    {"--overwrite", 'y', nullptr, Group::Run, "replace an existing output without asking",
     SetOverwrite<CliOptions::Overwrite::Always>},
    {"--no-overwrite", 'n', nullptr, Group::Run, "never replace an existing output",
     SetOverwrite<CliOptions::Overwrite::Never>},
    {"--quiet", 'q', nullptr, Group::Run, "no progress line", SetQuiet},
    {"--list-codecs", 0, nullptr, Group::Run, "list the installed compressors, one a line",
     SetAction<CliOptions::Action::ListCodecs>},
    {"--help", 'h', nullptr, Group::Run, "show this help", SetAction<CliOptions::Action::Help>},
    {"--version", 'V', nullptr, Group::Run, "show the version",
     SetAction<CliOptions::Action::Version>},
};

}  // namespace

// The span views the constant array above, so it and the rows in it stay valid for the whole run.
// Rows come in the order written there.
std::span<const OptionSpec> OptionTable() {
    return kOptions;
}

bool ValueOptional(const OptionSpec& option) {
    // The null test must come first, as switches such as --reverse have no value name to look
    // into.
    return option.valueName && option.valueName[0] == '[';
}

std::string OptionWithValue(const OptionSpec& option) {
    std::string shown = option.longName;
    // An optional value name brings its own "=" and is joined directly, as "--deflicker[=N]"; a
    // required one gets a blank, as "--strip FILE". A switch is shown by its name alone.
    if (option.valueName) shown += (ValueOptional(option) ? "" : " ") + std::string(option.valueName);
    return shown;
}

// Matches the whole name, dashes included and case respected; a shortened form such as "--rev"
// finds nothing. Unknown names give a null pointer, which callers must test before use.
const OptionSpec* FindLongOption(std::string_view longName) {
    for (const OptionSpec& option : kOptions) {
        if (longName == option.longName) return &option;
    }
    return nullptr;
}

const OptionSpec* FindShortOption(char shortName) {
    for (const OptionSpec& option : kOptions) {
        // Rows without a short name hold 0 there. Without the first test, a search for 0 would
        // match the very first row, --dir. Case matters here too: 'V' is the version, and 'v' is
        // not in the table.
        if (shortName != 0 && option.shortName == shortName) return &option;
    }
    return nullptr;
}

}  // namespace sw::cli
