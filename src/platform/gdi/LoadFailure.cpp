#include "platform/gdi/LoadFailure.h"

namespace sw::gdi {

const char* LoadFailureText(LoadFailure reason) {
    switch (reason) {
        case LoadFailure::kNone:
            return "it loads";
        case LoadFailure::kCannotOpen:
            return "the file cannot be opened";
        case LoadFailure::kEmpty:
            return "the file is empty";
        case LoadFailure::kNotAPicture:
            return "the file is not a bitmap";
        case LoadFailure::kDamaged:
            return "the file's headers are damaged";
        case LoadFailure::kUnsupportedForm:
            return "the file is a kind of bitmap that cannot be read";
        case LoadFailure::kCutShort:
            return "the file is cut short";
        case LoadFailure::kTooLarge:
            return "the picture is too large (more than 67108864 pixels)";
        case LoadFailure::kOutOfMemory:
            return "there is not enough memory to load it";
    }
    return "it cannot be read";
}

}  // namespace sw::gdi
