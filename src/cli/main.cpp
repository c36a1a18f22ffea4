#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/CodecList.h"
#include "cli/Interruption.h"
#include "cli/MovieRun.h"
#include "cli/OutputFile.h"
#include "codecs/cVideoHandlers.h"

namespace {

// A movie is not written to a terminal, and an existing file is replaced only
// as -y, -n or the answer to the question say. The question needs standard
// input, so a list read from there leaves nobody to ask.
bool OutputAllowed(const sw::cli::CliOptions& options) {
    if (options.output == "-" && isatty(STDOUT_FILENO) == 1) {
        std::cerr << "stillweave-cli: standard output is a terminal; redirect it or give a file "
                     "name\n";
        return false;
    }
    const bool canAsk =
        isatty(STDIN_FILENO) == 1 &&
        !(options.source == sw::cli::CliOptions::Source::List && options.listFile == "-");
    const std::string refusal =
        sw::cli::OverwriteRefusal(options.output, options.overwrite, canAsk, std::cin, std::cerr);
    if (!refusal.empty()) {
        std::cerr << "stillweave-cli: " << refusal << '\n';
    }
    return refusal.empty();
}

}  // namespace

// Exit status: 0 done, 1 the movie could not be made, 2 bad arguments,
// 128 + the signal's number when SIGINT, SIGTERM or SIGHUP cancelled the run.
int main(int argc, char** argv) {
    using Action = sw::cli::CliOptions::Action;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const sw::cli::ParsedArguments parsed = sw::cli::ParseArguments(arguments);
    if (!parsed.options) {
        std::cerr << "stillweave-cli: " << parsed.error << '\n'
                  << sw::cli::UsageLine() << '\n'
                  << "Try 'stillweave-cli --help' for more.\n";
        return 2;
    }
    switch (parsed.options->action) {
        case Action::Help:
            std::cout << sw::cli::HelpText();
            return 0;
        case Action::Version:
            std::cout << sw::cli::VersionText();
            return 0;
        case Action::ListCodecs:
            std::cout << sw::cli::CodecListing(sw::cVideoHandlers());
            return 0;
        case Action::MakeMovie:
            break;
    }
    if (!OutputAllowed(*parsed.options)) {
        return 1;
    }
    sw::cli::CatchInterruptions();
    const bool showProgress = !parsed.options->quiet && isatty(STDERR_FILENO) == 1;
    return sw::cli::MakeMovie(*parsed.options, std::cerr, showProgress);
}
