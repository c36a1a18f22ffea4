/*
 * Parses the command line into a CliOptions or one error text, and derives a stream name from an
 * output path. Arguments are read left to right, each option being applied at once and recorded in
 * `seen_`, while the rest collect in `operands_`. After the last one, Finish splits the operands
 * into output and picture files, checks which options may go together, has the format chosen and
 * fills in a default fit. The first failure ends the parse, and help or version ends it early with
 * success.
 */
#include "cli/CliOptions.h"

#include <algorithm>
#include <cctype>

#include "cli/ContainerChoice.h"
#include "cli/OptionTable.h"

namespace sw::cli {
namespace {

// The length at which DefaultStreamName cuts. It has to match the limit StreamNameProblem applies,
// or a derived name could be longer than that check accepts.
constexpr size_t kStreamNameBytes = 64;

using Group = OptionSpec::Group;

// Tells an output from a picture file by its name alone: "-", .avi in any letter case, or an
// extension FormatOfExtension knows. Finish uses it to catch a picture taken for the movie.
bool NamesAMovie(const std::string& output) {
    const size_t dot = output.find_last_of('.');
    std::string extension = dot == std::string::npos ? "" : output.substr(dot);
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold
    // for non-ASCII bytes, hence the cast.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return output == "-" || extension == ".avi" || container::FormatOfExtension(output).has_value();
}

// One reading of the arguments, in order: options (with their values given
// as "--opt value", "--opt=value", "-o value" or "-ovalue", and flags of one
// letter bundled as "-yq"), and the other arguments, which name the output
// and the picture files. "--" ends the options; "-" alone is an argument.
class ArgumentReader {
  public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    // Meant to be called once per reader, since the result is moved out of the members.
    ParsedArguments Read() {
        bool optionsEnded = false;
        while (next_ < arguments_.size()) {
            const std::string& argument = arguments_[next_++];
            // The size test covers "-" and the empty argument, which become operands, and makes
            // argument[1] valid in the branches below.
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                operands_.push_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (!(argument[1] == '-' ? ReadLong(argument) : ReadShort(argument))) {
                return Failed();
            } else if (options_.action == CliOptions::Action::Help ||
                       options_.action == CliOptions::Action::Version) {
                return Done();
            }
        }
        error_ = Finish();
        return error_.empty() ? Done() : Failed();
    }

  private:
    bool ReadLong(const std::string& argument) {
        // Splits at the first equals sign, so a value may contain more of them. "--opt=" hands
        // over an empty value, which is not the same as a missing one.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionSpec* option = FindLongOption(name);
        if (!option) return Fail("unknown option " + name);
        if (equals != std::string::npos) {
            if (!option->valueName) return Fail(name + " takes no value");
            return Apply(*option, name, argument.substr(equals + 1));
        }
        // An option whose value is optional gets one only through "="; without it the next
        // argument is left alone and read on its own.
        if (ValueOptional(*option)) return Apply(*option, name, {});
        return option->valueName ? ApplyNextArgument(*option, name) : Apply(*option, name, {});
    }

    bool ReadShort(const std::string& argument) {
        for (size_t i = 1; i < argument.size(); ++i) {
            const std::string name = {'-', argument[i]};
            const OptionSpec* option = FindShortOption(argument[i]);
            if (!option) return Fail("unknown option " + name);
            if (option->valueName) {
                // The first option in a bundle that takes a value ends it: in "-yoout.avi" the
                // value of -o is "out.avi", while "-yo" takes the next argument.
                const std::string rest = argument.substr(i + 1);
                return rest.empty() ? ApplyNextArgument(*option, name) : Apply(*option, name, rest);
            }
            if (!Apply(*option, name, {})) return false;
        }
        return true;
    }

    bool ApplyNextArgument(const OptionSpec& option, const std::string& name) {
        if (next_ == arguments_.size()) return Fail(name + " needs a value");
        // The next argument is taken even if it starts with a dash, which is what lets "-o -"
        // work. Advancing `next_` keeps Read from seeing it again.
        return Apply(option, name, arguments_[next_++]);
    }

    bool Apply(const OptionSpec& option, const std::string& name, const std::string& value) {
        // The option writes into `options_` itself and returns why it refuses the value, or an
        // empty text. Only options that were accepted are recorded.
        const std::string refusal = option.apply(value, options_);
        if (!refusal.empty()) return Fail(name + " \"" + value + "\" " + refusal);
        seen_.push_back(&option);
        return true;
    }

    bool Fail(std::string error) {
        error_ = std::move(error);
        return false;
    }

    // Compares long names, so an option given by its letter is found as well. It tells an option
    // that was given from a setting still at its default.
    bool Seen(std::string_view longName) const {
        for (const OptionSpec* option : seen_) {
            if (longName == option->longName) return true;
        }
        return false;
    }

    // The sources given, each once, in the order first given; picture files
    // given as arguments count as one.
    std::vector<std::string> SourcesGiven() const {
        // Repeating one source option is no conflict. Finish must have moved the operands into
        // `options_.files` before this runs.
        std::vector<std::string> sources;
        for (const OptionSpec* option : seen_) {
            if (option->group == Group::Source &&
                std::find(sources.begin(), sources.end(), option->longName) == sources.end()) {
                sources.push_back(option->longName);
            }
        }
        if (!options_.files.empty()) sources.push_back("picture files");
        return sources;
    }

    // Checks that need every argument: the output and the picture files,
    // one source, and the options that belong together.
    std::string Finish() {
        if (options_.action == CliOptions::Action::ListCodecs) {
            // Unlike help, this action lets the reading go on, so that the count can reveal any
            // other argument.
            return arguments_.size() == 1 ? "" : "--list-codecs stands alone";
        }
        // Without an output option the last operand is the output: "a.bmp b.bmp out.avi" leaves
        // two pictures. With "-o out.avi" every operand is a picture.
        const bool outputIsLast = options_.output.empty() && !operands_.empty();
        if (outputIsLast) {
            options_.output = operands_.back();
            operands_.pop_back();
        }
        if (options_.output.empty()) return "no output file";
        if (!operands_.empty()) {
            // May replace a source that an option set before; SourcesGiven then finds both, and
            // the mixture is refused below.
            options_.source = CliOptions::Source::Files;
            options_.files = std::move(operands_);
        }
        const std::vector<std::string> sources = SourcesGiven();
        if (sources.empty()) return "no pictures: give --dir, --strip, --pattern, --list or files";
        if (sources.size() > 1) return sources[0] + " and " + sources[1] + " cannot go together";
        // "stillweave-cli shots/*.bmp" must not take the last picture for the movie.
        if (outputIsLast && !options_.files.empty() && !NamesAMovie(options_.output)) {
            return options_.output +
                   " would be the output: end the movie's name in .avi or give it with -o";
        }
        std::string problem = CheckPairs();
        // The format is chosen only for options that agree with each other, and the fit only after
        // that succeeded.
        if (problem.empty()) problem = ChooseFormat(options_);
        // Asking for a size without saying how to fit selects Contain; an explicit --fit is kept,
        // whatever its value.
        if (problem.empty() && !Seen("--fit") && !SizeOptionsGiven().empty()) {
            options_.shape.fit = frames::Fit::Contain;
        }
        return problem;
    }

    // The result follows the order of this list, not of the command line: "--height 10 --width 20"
    // is reported as "--width and --height cannot go together".
    std::vector<std::string> SizeOptionsGiven() const {
        std::vector<std::string> given;
        for (const char* name : {"--size", "--width", "--height", "--scale"}) {
            if (Seen(name)) given.push_back(name);
        }
        return given;
    }

    // Returns the first conflict in the order written here, so a command line with several shows
    // one at a time. CheckOrder, called from here, reads `options_.files`, which Finish has to
    // fill first.
    std::string CheckPairs() const {
        if (Seen("--ms") && Seen("--fps")) return "--ms and --fps cannot go together";
        for (const char* rate : {"--ms", "--fps"}) {
            // A length excludes both ways of giving the rate, not just one.
            if (Seen("--length") && Seen(rate)) return std::string("--length and ") + rate + " cannot go together";
        }
        if (const auto sizes = SizeOptionsGiven(); sizes.size() > 1) {
            return sizes[0] + " and " + sizes[1] + " cannot go together";
        }
        if (Seen("--overwrite") && Seen("--no-overwrite")) {
            return "--overwrite and --no-overwrite cannot go together";
        }
        if (Seen("--cells") && !Seen("--strip")) return "--cells goes with --strip";
        // Either way of describing the cells is enough for a strip; only when both are absent is
        // it refused.
        if (Seen("--strip") && !Seen("--cells") && !Seen("--cell-size")) {
            return "--strip needs --cells";
        }
        for (const char* sheet : {"--cell-size", "--margin", "--spacing", "--skip-empty"}) {
            if (Seen(sheet) && !Seen("--strip")) return std::string(sheet) + " goes with --strip";
        }
        for (const char* numbered : {"--start-number", "--fill-gaps"}) {
            if (Seen(numbered) && !Seen("--pattern")) return std::string(numbered) + " goes with --pattern";
        }
        if (const std::string problem = CheckStamps(); !problem.empty()) return problem;
        // A strip is one picture, cut on the caller's thread.
        for (const char* loaded : {"--skip-unreadable", "--deflicker", "--deflicker-region", "--stamp",
                                   "--watermark"}) {
            if (Seen(loaded) && Seen("--strip")) return std::string(loaded) + " does not go with --strip";
        }
        if (const std::string problem = CheckOrder(); !problem.empty()) return problem;
        return {};
    }

    std::string CheckStamps() const {
        for (const char* stampSetting : {"--stamp-format", "--stamp-position", "--stamp-size", "--stamp-numbers"}) {
            if (Seen(stampSetting) && !Seen("--stamp")) return std::string(stampSetting) + " goes with --stamp";
        }
        for (const char* markSetting : {"--watermark-opacity", "--watermark-position"}) {
            if (Seen(markSetting) && !Seen("--watermark")) return std::string(markSetting) + " goes with --watermark";
        }
        const auto& text = options_.stamps.text;
        // Tests the parsed stamp and not just the presence of --stamp, since only the two stamps
        // that show a time have a format to apply.
        const bool timed = text && (text->what == stamp::What::Taken || text->what == stamp::What::Modified);
        if (Seen("--stamp-format") && !timed) return "--stamp-format goes with --stamp taken or --stamp modified";
        return {};
    }

    // Name orders belong to sources given in an order of their own; times
    // order any source of files.
    std::string CheckOrder() const {
        const bool byName = options_.order == frames::PictureOrder::Natural ||
                            options_.order == frames::PictureOrder::Given;
        // Looks at the resulting order, so a --sort by time passes for any source except a strip,
        // which the next test refuses.
        if (byName && options_.files.empty() && !Seen("--list")) {
            return "--sort goes with picture files or --list";
        }
        if (Seen("--strip") && Seen("--sort")) return "--sort does not go with --strip";
        if (Seen("--strip") && Seen("--reverse")) return "--reverse does not go with --strip";
        return {};
    }

    // Exactly one half of the result is filled: options without an error, or an error without
    // options. Whatever was applied before a failure is dropped.
    ParsedArguments Done() { return {std::move(options_), {}}; }
    ParsedArguments Failed() { return {std::nullopt, std::move(error_)}; }

    // A reference, not a copy: the caller's vector must outlive the reader, as it does in
    // ParseArguments, where the reader is gone once the call returns.
    const std::vector<std::string>& arguments_;
    size_t next_ = 0;
    CliOptions options_;
    std::vector<std::string> operands_;    // the arguments that are no options or values
    std::vector<const OptionSpec*> seen_;  // options applied, in order
    std::string error_;
};

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
    return ArgumentReader(arguments).Read();
}

// Keeps what follows the last slash, without its last extension: "shots/movie.final.avi" gives
// "movie.final".
std::string DefaultStreamName(const std::string& output) {
    const size_t slash = output.find_last_of('/');
    std::string name = slash == std::string::npos ? output : output.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // A dot in first place is part of the name, so ".avi" stays whole and does not become an empty
    // name.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    // The header holds 64 bytes of UTF-8: cut there, at a character boundary.
    if (name.size() > kStreamNameBytes) {
        // name[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte
        // (10xxxxxx) the cut would split a character, so it moves back: a two-byte character at
        // bytes 63 and 64 moves it to 63, and the whole character goes.
        size_t cut = kStreamNameBytes;
        while (cut > 0 && (uint8_t(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name;
}

}  // namespace sw::cli
