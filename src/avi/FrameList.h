#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sw {

class cBmp;

namespace avi {

// Names one listed frame: a position counted from 1, or a key.
class FrameRef {
  public:
    FrameRef(int32_t position) : ref_(position) {}
    FrameRef(std::string key) : ref_(std::move(key)) {}
    FrameRef(const char* key) : ref_(std::string(key)) {}

    bool IsPosition() const { return std::holds_alternative<int32_t>(ref_); }
    int32_t Position() const { return std::get<int32_t>(ref_); }
    const std::string& Key() const { return std::get<std::string>(ref_); }

  private:
    std::variant<int32_t, std::string> ref_;
};

// An ordered list of shared bitmaps, positions from 1, each optionally under a
// key that is unique without regard to ASCII letter case. Every failing call
// leaves the list as it was.
class FrameList {
  public:
    struct Entry {
        std::shared_ptr<cBmp> frame;
        std::string key;  // empty: no key
    };

    int32_t Count() const { return int32_t(entries_.size()); }
    std::shared_ptr<cBmp> Frame(const FrameRef& index) const;
    void Add(std::shared_ptr<cBmp> frame, const std::string& key = {});
    void InsertBefore(std::shared_ptr<cBmp> frame, const FrameRef& before,
                      const std::string& key = {});
    void InsertAfter(std::shared_ptr<cBmp> frame, const FrameRef& after,
                     const std::string& key = {});
    void Remove(const FrameRef& index);

    // Walks the frames in list order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    // Zero-based slot of a listed frame; raises when it names none.
    size_t SlotOf(const FrameRef& ref) const;
    void RequireFreshKey(const std::string& key) const;
    void InsertAt(size_t slot, std::shared_ptr<cBmp> frame, const std::string& key);

    std::vector<Entry> entries_;
};

}  // namespace avi
}  // namespace sw
