#pragma once

// The stamp's choices as the command line and the wizard's settings write
// them, and the checks of typed values they share. Refusals follow the
// quoted value ("is not ...").

#include <optional>
#include <string>
#include <vector>

#include "stamp/Settings.h"

namespace sw::stamp {

// "taken", "modified", "frame", "name"; any other text is a text of its own.
TextStamp StampFor(const std::string& value);
std::string WordOf(const TextStamp& stamp);

std::optional<Corner> CornerNamed(const std::string& name);
const char* CornerName(Corner corner);

// Why a time format cannot be used: a conversion other than the known ones
// (named), or a lone % at the end; empty when it can.
std::string TimeFormatProblem(const std::string& format);

// The text's height: a share of the frame's from 0.01 to 0.5.
std::optional<double> SizeShare(const std::string& value);
// The watermark's opacity: from 0 (unseen) to 1.
std::optional<double> OpacityValue(const std::string& value);

// The command line's options for the settings (the wizard's preview runs
// the command line with them); none when nothing is stamped.
std::vector<std::string> CommandLineArguments(const Settings& settings);

// The conversions a time format may use, as --help and the refusal list them.
constexpr const char* kTimeConversions = "%Y %y %m %d %e %H %I %M %S %p %b %B %a %A %j %F %T %R %%";

}  // namespace sw::stamp
