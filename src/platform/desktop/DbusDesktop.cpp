/*
 * Passes file, notification and sleep requests to desktop services over D-Bus, with
 * QDesktopServices for plain opening and as the fallback for the file manager. Calls whose reply
 * matters go through CallLater, whose callback runs when the event loop delivers the reply. Each
 * sleep block shares a small state object with its callback, because the reply and the block's
 * destruction can come in either order. KeepAwake tries logind, then the portal, then returns a
 * block that does nothing.
 */
#include "platform/desktop/DbusDesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QVariantMap>

namespace sw::desktop {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// True only for a service that owns its name at this moment: one that D-Bus could start on demand
// but is not running gives false, and the caller takes its fallback. The connection is tested
// first because interface() is null on a disconnected bus.
bool HasService(const QDBusConnection& bus, const QString& name) {
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(name).value();
}

// Calls `message` and runs `done` with the reply once it comes, on the
// thread that asked; the watcher is freed with it.
template <typename Done>
void CallLater(const QDBusConnection& bus, const QDBusMessage& message, Done done) {
    // No parent owns the watcher, so the handler below has to free it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message));
    // The lambda holds its own copy of `done`, which keeps whatever `done` captured alive until
    // the watcher is destroyed.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, done](QDBusPendingCallWatcher*) {
                         done(*watcher);
                         // deleteLater, not delete: the watcher is still emitting the signal that
                         // runs this handler.
                         watcher->deleteLater();
                     });
}

// logind's inhibitor lock: held as long as its file descriptor is open. The
// reply may come after the run ended: the descriptor is then closed at once.
class LogindBlock : public SleepBlock {
public:
    explicit LogindBlock(const QString& why) : state_(std::make_shared<State>()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.login1", "/org/freedesktop/login1",
            "org.freedesktop.login1.Manager", "Inhibit");
        // The four strings are, in order, what to inhibit, who asks, why, and the mode; "block"
        // forbids sleep outright, where logind's "delay" would only postpone it.
        call << QString("sleep:idle") << QGuiApplication::applicationDisplayName() << why
             << QString("block");
        CallLater(QDBusConnection::systemBus(), call,
                  [state = state_](QDBusPendingCallWatcher& reply) {
                      QDBusPendingReply<QDBusUnixFileDescriptor> lock = reply;
                      // The stored value keeps the descriptor open after the reply is freed. An
                      // error reply stores nothing, and the system may then sleep although the
                      // block exists.
                      if (!state->released && lock.isValid()) state->lock = lock.value();
                  });
    }
    ~LogindBlock() override {
        // Set for a reply still on its way: its callback then finds the flag and does not keep the
        // lock.
        state_->released = true;
        state_->lock = {};  // closes our copy of the descriptor: the lock goes
    }

private:
    struct State {
        bool released = false;
        QDBusUnixFileDescriptor lock;
    };
    // Shared with the pending callback, which may run after this object is gone and so must not
    // touch `this`.
    std::shared_ptr<State> state_;
};

// The desktop portal's inhibit request, withdrawn by closing its handle.
class PortalBlock : public SleepBlock {
public:
    explicit PortalBlock(const QString& why) : state_(std::make_shared<State>()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
            "org.freedesktop.portal.Inhibit", "Inhibit");
        // Bits of the portal's flags, 4 for suspend and 8 for idle, sent together as 12. The type
        // is uint because the D-Bus signature asks for an unsigned number.
        constexpr uint kSuspendAndIdle = 4 | 8;
        call << QString() << kSuspendAndIdle << QVariantMap{{"reason", why}};
        CallLater(QDBusConnection::sessionBus(), call,
                  [state = state_](QDBusPendingCallWatcher& reply) {
                      QDBusPendingReply<QDBusObjectPath> handle = reply;
                      // After an error the handle stays empty, so the destructor has nothing to
                      // close.
                      if (!handle.isValid()) return;
                      state->handle = handle.value().path();
                      // The block went before its handle came, so the destructor could not close
                      // the request; it is closed here instead.
                      if (state->released) Close(state->handle);
                  });
    }
    ~PortalBlock() override {
        state_->released = true;
        if (!state_->handle.isEmpty()) Close(state_->handle);
    }

private:
    struct State {
        bool released = false;
        QString handle;
    };
    static void Close(const QString& handle) {
        QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
            "org.freedesktop.portal.Desktop", handle, "org.freedesktop.portal.Request", "Close"));
    }
    std::shared_ptr<State> state_;
};

}  // namespace

void DbusDesktop::ShowInFolder(const std::string& file) {
    const QString path = FromUtf8(file);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Worked out before any call, as it serves both fallbacks: no file manager on the bus, and a
    // ShowItems call that fails.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    if (!HasService(bus, "org.freedesktop.FileManager1")) {
        QDesktopServices::openUrl(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
        "org.freedesktop.FileManager1", "ShowItems");
    // ShowItems takes a list of URIs, not paths, followed by a startup id.
    call << QStringList{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString()}
         << QString();
    CallLater(bus, call, [folder](QDBusPendingCallWatcher& reply) {
        if (reply.isError()) QDesktopServices::openUrl(folder);
    });
}

void DbusDesktop::Open(const std::string& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(FromUtf8(file)));
}

void DbusDesktop::Notify(const std::string& summary, const std::string& body) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "Notify");
    constexpr int kServerDefaultTimeout = -1;
    // The order is fixed by the Notify signature: name, id to replace, icon, summary, body,
    // actions, hints, timeout. An id of 0 replaces nothing, so each call makes a new notification.
    call << QGuiApplication::applicationDisplayName() << uint(0)
         << QGuiApplication::desktopFileName() << FromUtf8(summary) << FromUtf8(body)
         << QStringList() << QVariantMap{{"desktop-entry", QGuiApplication::desktopFileName()}}
         << kServerDefaultTimeout;
    // The reply is dropped, so a failed notification goes unnoticed.
    bus.asyncCall(call);
}

std::unique_ptr<SleepBlock> DbusDesktop::KeepAwake(const std::string& why) {
    if (HasService(QDBusConnection::systemBus(), "org.freedesktop.login1")) {
        return std::make_unique<LogindBlock>(FromUtf8(why));
    }
    if (HasService(QDBusConnection::sessionBus(), "org.freedesktop.portal.Desktop")) {
        return std::make_unique<PortalBlock>(FromUtf8(why));
    }
    // Never null: without either service the caller still gets a block to hold, one with no
    // effect.
    return std::make_unique<SleepBlock>();
}

}  // namespace sw::desktop
