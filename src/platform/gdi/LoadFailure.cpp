/*
 * Turns a load failure into the closing words of a sentence; the returned text stays valid for the
 * life of the program's static data, so callers must not free it.
 */
#include "platform/gdi/LoadFailure.h"

#include <string>

#include "platform/gdi/Gdi.h"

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
        case LoadFailure::kTooLarge: {
            // Static because the returned pointer would dangle if the string were local. It is
            // built on the first call, and the language makes that first build happen once even
            // when threads race. The limit comes out as 67108864.
            static const std::string text = "the picture is too large (more than " +
                                            std::to_string(kMaxLoadPixels) + " pixels)";
            return text.c_str();
        }
        case LoadFailure::kSideTooLong: {
            static const std::string text = "a side of the picture is longer than " +
                                            std::to_string(kMaxMovieSide) +
                                            " pixels, the most a movie's frame may have";
            return text.c_str();
        }
        case LoadFailure::kOutOfMemory:
            return "there is not enough memory to load it";
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return "it cannot be read";
}

}  // namespace sw::gdi
