#pragma once

#include "platform/desktop/Desktop.h"

namespace sw::desktop {

// The freedesktop.org services over D-Bus; every call is asynchronous, so a
// slow or missing service never holds the window.
//   ShowInFolder: org.freedesktop.FileManager1.ShowItems on the session bus;
//                 without a file manager there, QDesktopServices::openUrl on
//                 the folder.
//   Open:         QDesktopServices::openUrl on the file.
//   Notify:       org.freedesktop.Notifications.Notify on the session bus.
//   KeepAwake:    org.freedesktop.login1.Manager.Inhibit("sleep:idle", ...,
//                 "block") on the system bus, released by closing the file
//                 descriptor it returns; without logind,
//                 org.freedesktop.portal.Inhibit.Inhibit on the session bus,
//                 released by org.freedesktop.portal.Request.Close.
class DbusDesktop : public DesktopBackend {
public:
    void ShowInFolder(const std::string& file) override;
    void Open(const std::string& file) override;
    void Notify(const std::string& summary, const std::string& body) override;
    std::unique_ptr<SleepBlock> KeepAwake(const std::string& why) override;
};

}  // namespace sw::desktop
