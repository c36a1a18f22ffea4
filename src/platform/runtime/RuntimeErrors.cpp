/*
 * Gives the run time's failures their wording and maps errno values onto their numbers. MakeError
 * and Raise both take their text from Describe, so a number added to the enum needs a case there
 * too.
 */
#include "platform/runtime/RuntimeErrors.h"

#include <cerrno>

namespace sw::rt {

std::string Describe(int32_t number) {
    switch (number) {
        case kInvalidArgument: return "Invalid procedure call or argument";
        case kOverflow: return "Overflow";
        case kOutOfMemory: return "Out of memory";
        case kSubscriptOutOfRange: return "Subscript out of range";
        case kDivisionByZero: return "Division by zero";
        case kTypeMismatch: return "Type mismatch";
        case kBadFileName: return "Bad file name or number";
        case kFileNotFound: return "File not found";
        case kDiskFull: return "Disk full";
        case kPermissionDenied: return "Permission denied";
        case kPathFileAccessError: return "Path/File access error";
        case kPathNotFound: return "Path not found";
        case kObjectNotSet: return "Object variable or With block variable not set";
        case kDuplicateKey: return "This key is already associated with an element of this collection";
        case kInvalidPicture: return "Invalid picture";
        // Any other number still gets a text, so MakeError accepts whatever it is given.
        default: return "Application-defined or object-defined error";
    }
}

Error MakeError(int32_t number) { return Error(number, "stillweave", Describe(number)); }

// Declared noreturn, so it must throw on every path.
void Raise(int32_t number) { throw MakeError(number); }

int32_t NumberForErrno(int errnoValue) {
    switch (errnoValue) {
        case ENOENT: return kFileNotFound;
        // Here a part of the path that should be a directory is something else, so the path is at
        // fault, not the file.
        case ENOTDIR: return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return kPermissionDenied;
        case ENOSPC:
        case EDQUOT: return kDiskFull;
        case ENAMETOOLONG: return kBadFileName;
        case ENOMEM: return kOutOfMemory;
        // Values without a case of their own, such as EISDIR, end here.
        default: return kPathFileAccessError;
    }
}

}  // namespace sw::rt
