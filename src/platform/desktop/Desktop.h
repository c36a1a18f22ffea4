#pragma once

#include <memory>
#include <string>

namespace sw::desktop {

// Keeps the system awake while it lives; destroying it lets it sleep again.
class SleepBlock {
public:
    virtual ~SleepBlock() = default;
};

// What the desktop does for the program: its file manager, its default
// player, its notifications and its sleep. Replaceable, so tests see the
// requests without a desktop.
class DesktopBackend {
public:
    virtual ~DesktopBackend() = default;
    // Opens the file manager on the file's folder with the file selected.
    virtual void ShowInFolder(const std::string& file) = 0;
    // Opens the file in the desktop's default program for its kind.
    virtual void Open(const std::string& file) = 0;
    virtual void Notify(const std::string& summary, const std::string& body) = 0;
    // Asks the system not to sleep or go idle until the block is destroyed.
    virtual std::unique_ptr<SleepBlock> KeepAwake(const std::string& why) = 0;
};

// The backend in use (the D-Bus one until another is set).
DesktopBackend& Services();
// Installs a backend and returns the one it replaces.
std::shared_ptr<DesktopBackend> SetBackend(std::shared_ptr<DesktopBackend> backend);

}  // namespace sw::desktop
