#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Error.h"

namespace sw::rt {

// Failures of the run time itself, numbered as the conventional BASIC run
// time numbers them, so users and callers see familiar codes.
enum RuntimeError : int32_t {
    kInvalidArgument = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kBadFileName = 52,
    kFileNotFound = 53,
    kDiskFull = 61,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kObjectNotSet = 91,
    kDuplicateKey = 457,
    kInvalidPicture = 481,
};

// The run time's wording for one of its numbers.
std::string Describe(int32_t number);

// A run-time error with the run time's own source ("stillweave").
Error MakeError(int32_t number);
[[noreturn]] void Raise(int32_t number);

// Maps an errno value from a failed file operation onto the run-time number
// a user would expect for it (file not found, path not found, ...).
int32_t NumberForErrno(int errnoValue);

}  // namespace sw::rt
