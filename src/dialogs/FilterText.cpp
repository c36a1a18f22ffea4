/*
 * Turns a filter string into a NUL-separated list and picks one description and pattern pair back
 * out of it.
 */
#include "dialogs/FilterText.h"

namespace sw {

std::string TranslateFilter(const std::string& filter) {
    std::string list;
    list.reserve(filter.size() + 2);
    for (const char c : filter) list += (c == '|' || c == ':') ? '\0' : c;
    list.append(2, '\0');
    return list;
}

std::string FilterPairAt(const std::string& list, int64_t k) {
    if (list.empty() || k < 1) return "";
    std::size_t start = 0;
    for (;;) {
        const std::size_t first = list.find('\0', start);
        // An empty description is the list's end, as the dialog reads it.
        if (first == std::string::npos || first == start) return "";
        const std::size_t second = list.find('\0', first + 1);
        // For "Text|*.txt|All|*.*" and k = 2, the first pass skips the Text pair and the second
        // returns All, NUL, *.* without the closing NUL. A last pattern with no NUL after it runs
        // to the end of the list.
        if (k == 1) return list.substr(start, second == std::string::npos ? std::string::npos
                                                                          : second - start);
        if (second == std::string::npos) return "";
        start = second + 1;
        --k;
    }
}

}  // namespace sw
