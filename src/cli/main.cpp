#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/CodecList.h"
#include "cli/MovieRun.h"
#include "codecs/cVideoHandlers.h"

// Exit status: 0 done, 1 the movie could not be made, 2 bad arguments.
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
    const bool showProgress = !parsed.options->quiet && isatty(STDERR_FILENO) == 1;
    return sw::cli::MakeMovie(*parsed.options, std::cerr, showProgress);
}
