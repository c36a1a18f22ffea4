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
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const sw::cli::ParsedArguments parsed = sw::cli::ParseArguments(arguments);
    if (parsed.help) {
        std::cout << sw::cli::UsageLine() << '\n';
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "stillweave-cli: " << parsed.error << '\n' << sw::cli::UsageLine() << '\n';
        return 2;
    }
    if (parsed.options->listCodecs) {
        std::cout << sw::cli::CodecListing(sw::cVideoHandlers());
        return 0;
    }
    return sw::cli::MakeMovie(*parsed.options, std::cerr, isatty(STDERR_FILENO) == 1);
}
