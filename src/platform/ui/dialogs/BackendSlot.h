#pragma once

#include <memory>
#include <utility>

namespace sw::ui {

// Holds the one installed backend of a dialog kind. Installing nullptr puts
// the Qt backend back; the previous backend is returned so a caller can
// restore it.
template <typename Backend>
class BackendSlot {
public:
    using Factory = std::shared_ptr<Backend> (*)();

    explicit BackendSlot(Factory makeDefault) : makeDefault_(makeDefault) {}

    std::shared_ptr<Backend> Install(std::shared_ptr<Backend> backend) {
        auto previous = Get();
        current_ = backend ? std::move(backend) : makeDefault_();
        return previous;
    }

    // A counted copy: a backend may replace itself while its dialog is open.
    std::shared_ptr<Backend> Get() {
        if (!current_) current_ = makeDefault_();
        return current_;
    }

private:
    Factory makeDefault_;
    std::shared_ptr<Backend> current_;
};

}  // namespace sw::ui
