/*
 * Decodes the NUL-separated filter list of a file record into description and pattern pairs, and
 * splits a pattern text at its semicolons.
 */
#include "platform/ui/dialogs/FilterList.h"

namespace sw::ui {
namespace {

// The text from `pos` to the next NUL; false when no NUL ends it.
bool NextPiece(std::string_view list, std::size_t& pos, std::string& piece) {
    // On failure `pos` and `piece` stay as they were.
    const std::size_t end = list.find('\0', pos);
    if (end == std::string_view::npos) return false;
    piece.assign(list.substr(pos, end - pos));
    pos = end + 1;
    return true;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<FileFilter> ParseFilterList(std::string_view list) {
    std::vector<FileFilter> filters;
    std::size_t pos = 0;
    FileFilter filter;
    // "Text", NUL, "*.txt", NUL, NUL gives one filter. The filter is stored only after both reads
    // succeed, so a half-read pair is dropped.
    while (NextPiece(list, pos, filter.description) && !filter.description.empty() &&
           NextPiece(list, pos, filter.pattern)) {
        filters.push_back(filter);
    }
    return filters;
}

std::vector<std::string> SplitPatterns(std::string_view pattern) {
    std::vector<std::string> patterns;
    std::size_t pos = 0;
    // "*.txt; *.md;" gives "*.txt" and "*.md". A missing last ';' is treated as lying at the end,
    // which moves `pos` past the size and ends the loop.
    while (pos <= pattern.size()) {
        std::size_t end = pattern.find(';', pos);
        if (end == std::string_view::npos) end = pattern.size();
        const auto one = Trimmed(pattern.substr(pos, end - pos));
        if (!one.empty()) patterns.emplace_back(one);
        pos = end + 1;
    }
    return patterns;
}

}  // namespace sw::ui
