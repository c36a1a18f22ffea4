/*
 * Sorts a list of picture paths by name or by time, or keeps it as listed, and can then turn it
 * round. For the timed orders DatesOf moves each path into a record with its time, the records are
 * sorted, and the paths are moved back out. The list of undated pictures stays in the order the
 * paths were given, whatever the sort or the reversal does.
 */
#include "frames/PictureOrder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "platform/pictures/CaptureTime.h"
#include "platform/runtime/DirectoryListing.h"

namespace sw::frames {
namespace {

// Microseconds since 1970. A file that cannot be queried gets 0 and so sorts before files dated
// later than 1970, rather than failing the whole list.
int64_t ModifiedAt(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return 0;
    return int64_t(status.st_mtim.tv_sec) * 1000000 + status.st_mtim.tv_nsec / 1000;
}

struct Dated {
    int64_t time = 0;
    std::string path;
};

// Each path with its time: its capture time (Taken) or its file's.
std::vector<Dated> DatesOf(std::vector<std::string>& paths, PictureOrder order,
                           std::vector<std::string>& undated) {
    std::vector<Dated> dated;
    dated.reserve(paths.size());
    for (std::string& path : paths) {
        std::optional<int64_t> time;
        if (order == PictureOrder::Taken) {
            time = pictures::ReadCaptureTime(path);
            if (!time) undated.push_back(path);
        }
        // Braced initialisers run left to right, so the file's time is read while path still holds
        // its text; the move comes after. The copy into undated must also precede this line.
        dated.push_back({time.value_or(ModifiedAt(path)), std::move(path)});
    }
    return dated;
}

}  // namespace

OrderedPictures OrderPictures(std::vector<std::string> paths, PictureOrder order, bool reverse) {
    OrderedPictures ordered;
    if (order == PictureOrder::Natural) {
        std::stable_sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
            return rt::NaturalLess(a, b);
        });
    } else if (order != PictureOrder::Given) {
        std::vector<Dated> dated = DatesOf(paths, order, ordered.undated);
        std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
            // Entries equal in both time and name keep their given order, since the sort is
            // stable.
            return a.time != b.time ? a.time < b.time : rt::NaturalLess(a.path, b.path);
        });
        paths.clear();
        for (Dated& entry : dated) paths.push_back(std::move(entry.path));
    }
    // Reversing after the sort turns ties round as well, so equal times then run backwards by
    // name.
    if (reverse) std::reverse(paths.begin(), paths.end());
    ordered.paths = std::move(paths);
    return ordered;
}

}  // namespace sw::frames
