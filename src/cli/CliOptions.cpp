#include "cli/CliOptions.h"

#include <map>

#include "avi/FourCC.h"
#include "platform/runtime/NumberText.h"

namespace sw::cli {
namespace {

constexpr size_t kStreamNameBytes = 64;

std::optional<int32_t> PositiveNumber(const std::string& text) {
    const std::optional<int32_t> value = rt::ToLong(text, '.');
    return value && *value > 0 ? value : std::nullopt;
}

bool ParseCells(const std::string& text, CliOptions& options) {
    const size_t by = text.find_first_of("xX");
    if (by == std::string::npos) return false;
    const auto x = PositiveNumber(text.substr(0, by));
    const auto y = PositiveNumber(text.substr(by + 1));
    if (!x || !y) return false;
    options.cellsX = *x;
    options.cellsY = *y;
    return true;
}

// Up to four printable ASCII characters; shorter codes are padded with
// blanks, as in "DIB ".
std::optional<int32_t> ParseFourCC(std::string text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    for (char c : text) {
        if (c < 0x20 || c > 0x7E) return std::nullopt;
    }
    text.resize(4, ' ');
    return avi::FourCCFromString(text);
}

// Applies one option with its value; the error text when the value is bad.
std::string ApplyOption(const std::string& option, const std::string& value, CliOptions& options) {
    if (option == "--dir") {
        options.source = CliOptions::Source::Directory;
        options.directory = value;
    } else if (option == "--strip") {
        options.source = CliOptions::Source::Strip;
        options.stripFile = value;
    } else if (option == "--cells") {
        if (!ParseCells(value, options)) return "--cells wants two positive whole numbers, as 4x2";
    } else if (option == "--ms") {
        const auto ms = PositiveNumber(value);
        if (!ms) return "--ms wants a positive whole number of milliseconds";
        options.frameMs = *ms;
    } else if (option == "--name") {
        options.name = value;
    } else if (option == "--bpp") {
        if (value != "8" && value != "24") return "--bpp wants 8 or 24";
        options.bitsPerPixel = value == "8" ? 8 : 24;
    } else if (option == "--codec") {
        options.codec = ParseFourCC(value);
        if (!options.codec) return "--codec wants a code of up to four characters, as MRLE";
    } else if (option == "--palette") {
        if (value.empty()) return "--palette wants 16, halftone, websafe or a .pal file";
        options.palette = value;
    } else {
        return "unknown option " + option;
    }
    return {};
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed;
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        parsed.help = true;
        return parsed;
    }
    if (arguments.size() == 1 && arguments[0] == "--list-codecs") {
        CliOptions listing;
        listing.listCodecs = true;
        parsed.options = std::move(listing);
        return parsed;
    }
    CliOptions options;
    bool sawDir = false, sawStrip = false, sawCells = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.rfind("--", 0) != 0) {
            if (!options.output.empty()) {
                parsed.error = "more than one output file";
                return parsed;
            }
            options.output = argument;
            continue;
        }
        if (i + 1 == arguments.size()) {
            parsed.error = argument == "--list-codecs" ? "--list-codecs stands alone"
                                                       : argument + " needs a value";
            return parsed;
        }
        parsed.error = ApplyOption(argument, arguments[++i], options);
        if (!parsed.error.empty()) return parsed;
        sawDir = sawDir || argument == "--dir";
        sawStrip = sawStrip || argument == "--strip";
        sawCells = sawCells || argument == "--cells";
    }
    if (sawDir == sawStrip) {
        parsed.error = "give either --dir or --strip";
    } else if (sawCells && !sawStrip) {
        parsed.error = "--cells goes with --strip";
    } else if (sawStrip && !sawCells) {
        parsed.error = "--strip needs --cells";
    } else if (options.output.empty()) {
        parsed.error = "no output file";
    } else {
        parsed.options = std::move(options);
    }
    return parsed;
}

std::string UsageLine() {
    return "usage: stillweave-cli (--dir DIR | --strip FILE --cells XxY) [--ms N] [--name TEXT] "
           "[--bpp 8|24] [--codec FOURCC] [--palette 16|halftone|websafe|FILE.pal] OUTPUT.avi\n"
           "       stillweave-cli --list-codecs";
}

std::string DefaultStreamName(const std::string& output) {
    const size_t slash = output.find_last_of('/');
    std::string name = slash == std::string::npos ? output : output.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    // The header holds 64 bytes of UTF-8: cut there, at a character boundary.
    if (name.size() > kStreamNameBytes) {
        size_t cut = kStreamNameBytes;
        while (cut > 0 && (uint8_t(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name;
}

}  // namespace sw::cli
