#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace sw::vcm {

// Objects behind handles: a handle is a number looked up here, so a null or
// stale handle finds nothing and is never dereferenced. Numbers are not
// reused while the process lives (a wrap past 2^32 skips numbers still held).
template <typename T>
class HandleTable {
public:
    uint32_t Add(std::shared_ptr<T> object) {
        std::lock_guard lock(mutex_);
        do {
            ++last_;
        } while (last_ == 0 || objects_.count(last_) != 0);
        objects_.emplace(last_, std::move(object));
        return last_;
    }

    std::shared_ptr<T> Find(uint32_t handle) const {
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(handle);
        return found == objects_.end() ? nullptr : found->second;
    }

    std::shared_ptr<T> Remove(uint32_t handle) {
        std::lock_guard lock(mutex_);
        const auto found = objects_.find(handle);
        if (found == objects_.end()) {
            return nullptr;
        }
        std::shared_ptr<T> object = std::move(found->second);
        objects_.erase(found);
        return object;
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<uint32_t, std::shared_ptr<T>> objects_;
    uint32_t last_ = 0;
};

}  // namespace sw::vcm
