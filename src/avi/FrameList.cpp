/*
 * Turns a position or key into a zero-based slot and edits one vector through it. The insertions
 * settle the slot and check the new key before the vector changes, so an error raised by either
 * leaves the entries alone. Keys are found by scanning from the front.
 */
#include "avi/FrameList.h"

#include <algorithm>

#include "platform/runtime/RuntimeErrors.h"

namespace sw::avi {
namespace {

char FoldCase(char c) {
    // Bytes outside A to Z, those of multi-byte UTF-8 characters included, come back unchanged,
    // whatever the locale.
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool SameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(x) == FoldCase(y);
           });
}

}  // namespace

std::shared_ptr<cBmp> FrameList::Frame(const FrameRef& index) const {
    return entries_[SlotOf(index)].frame;
}

void FrameList::Add(std::shared_ptr<cBmp> frame, const std::string& key) {
    RequireFreshKey(key);
    InsertAt(entries_.size(), std::move(frame), key);
}

void FrameList::InsertBefore(std::shared_ptr<cBmp> frame, const FrameRef& before,
                             const std::string& key) {
    const size_t slot = SlotOf(before);
    // The reference is resolved first, so when it names no entry and the key is also taken, the
    // caller gets the reference's error.
    RequireFreshKey(key);
    InsertAt(slot, std::move(frame), key);
}

void FrameList::InsertAfter(std::shared_ptr<cBmp> frame, const FrameRef& after,
                            const std::string& key) {
    const size_t slot = SlotOf(after);
    RequireFreshKey(key);
    // After the last entry, slot + 1 equals the size, which insert accepts as appending.
    InsertAt(slot + 1, std::move(frame), key);
}

void FrameList::Remove(const FrameRef& index) {
    entries_.erase(entries_.begin() + std::ptrdiff_t(SlotOf(index)));
}

size_t FrameList::SlotOf(const FrameRef& ref) const {
    if (ref.IsPosition()) {
        const int32_t position = ref.Position();
        if (position < 1 || position > Count()) {
            rt::Raise(rt::kSubscriptOutOfRange);
        }
        // With three entries, position 3 gives slot 2, while 0 and 4 raise.
        return size_t(position - 1);
    }
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return !entry.key.empty() && SameKey(entry.key, ref.Key());
    });
    // An empty key marks an unkeyed entry, so it can't name one.
    if (ref.Key().empty() || found == entries_.end()) {
        rt::Raise(rt::kInvalidArgument);
    }
    return size_t(found - entries_.begin());
}

void FrameList::RequireFreshKey(const std::string& key) const {
    if (key.empty()) {
        return;
    }
    const bool taken = std::any_of(entries_.begin(), entries_.end(),
                                   [&](const Entry& entry) { return SameKey(entry.key, key); });
    if (taken) {
        rt::Raise(rt::kDuplicateKey);
    }
}

void FrameList::InsertAt(size_t slot, std::shared_ptr<cBmp> frame, const std::string& key) {
    entries_.insert(entries_.begin() + std::ptrdiff_t(slot), Entry{std::move(frame), key});
}

}  // namespace sw::avi
