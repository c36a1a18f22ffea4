/*
 * Keeps the program's current desktop backend in a function-local static, created on first use and
 * swapped by SetBackend.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/DbusDesktop.h"

namespace sw::desktop {
namespace {

std::shared_ptr<DesktopBackend>& Current() {
    static std::shared_ptr<DesktopBackend> backend = std::make_shared<DbusDesktop>();
    return backend;
}

}  // namespace

// The reference stays valid only while something still owns that backend.
DesktopBackend& Services() { return *Current(); }

std::shared_ptr<DesktopBackend> SetBackend(std::shared_ptr<DesktopBackend> backend) {
    std::shared_ptr<DesktopBackend> previous = std::move(Current());
    Current() = std::move(backend);
    return previous;
}

}  // namespace sw::desktop
