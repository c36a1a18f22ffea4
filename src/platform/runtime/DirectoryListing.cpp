/*
 * Lists the names in one directory that fit a wildcard pattern, with numbered files in counting
 * order. The path is cut at its last slash, and each entry is matched by name before stat is
 * called on it, which spares that call for names that do not fit. NaturalCompare gives the order
 * and NaturalLess settles its ties.
 */
#include "platform/runtime/DirectoryListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace sw::rt {
namespace {

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Compares digits as text, so a run of any length cannot overflow. Once leading zeros are gone the
// longer run is the larger number: 10 beats 9, and 007 equals 7.
int CompareDigitRuns(std::string_view a, std::string_view b) {
    const auto strip = [](std::string_view s) {
        const size_t nz = s.find_first_not_of('0');
        return nz == std::string_view::npos ? std::string_view{} : s.substr(nz);
    };
    const std::string_view x = strip(a), y = strip(b);
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    const int c = x.compare(y);
    if (c != 0) return c < 0 ? -1 : 1;
    return 0;
}

int NaturalCompare(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && IsDigit(a[ie])) ++ie;
            while (je < b.size() && IsDigit(b[je])) ++je;
            const int c = CompareDigitRuns(a.substr(i, ie - i), b.substr(j, je - j));
            if (c != 0) return c;
            i = ie;
            j = je;
            continue;
        }
        const char x = Fold(a[i]), y = Fold(b[j]);
        // Compared as unsigned so that bytes above 127 sort after ASCII whether or not char is
        // signed.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool Admitted(const std::string& directory, const std::string& name, ListFilter filter) {
    if (name == "." || name == "..") return false;
    struct stat st{};
    // stat follows symbolic links, so a link counts as what it points to and a broken one is left
    // out.
    if (::stat((directory + "/" + name).c_str(), &st) != 0) return false;
    const bool isDirectory = S_ISDIR(st.st_mode);
    if (filter == ListFilter::FilesAndDirectories && isDirectory) return true;
    // The dot test comes after the directory case, so hidden directories are listed when
    // directories are wanted.
    return S_ISREG(st.st_mode) && name.front() != '.';
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative glob with one backtrack point: linear in practice, never recursive.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star is first tried as matching nothing; its place is kept for a later retry.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes after it.
            // For "aab" against "*ab", the try at the first "a" fails on the second, and the next
            // try succeeds.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool NaturalLess(std::string_view a, std::string_view b) {
    const int c = NaturalCompare(a, b);
    // "a01" and "a1" compare equal by value, so their bytes decide and "a01" comes first.
    return c != 0 ? c < 0 : a < b;
}

std::vector<std::string> ListDirectory(const std::string& pathWithPattern, ListFilter filter) {
    const size_t slash = pathWithPattern.rfind('/');
    // A slash at position 0 means the root, which the general cut would turn into an empty path.
    const std::string directory = slash == std::string::npos ? std::string(".")
                                  : slash == 0                ? std::string(1, '/')
                                                              : pathWithPattern.substr(0, slash);
    const std::string pattern =
        slash == std::string::npos ? pathWithPattern : pathWithPattern.substr(slash + 1);
    std::vector<std::string> names;
    if (pattern.empty()) return names;

    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (MatchesPattern(name, pattern) && Admitted(directory, name, filter)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return names;
}

}  // namespace sw::rt
