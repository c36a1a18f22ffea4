#include "stamp/TextRendering.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace sw::stamp {

void EnsureTextRendering() {
    if (QCoreApplication::instance()) return;
    // Lives to the program's end: Qt keeps a reference to its arguments.
    static int count = 3;
    static char name[] = "stillweave";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {name, option, platform, nullptr};
    // Qt's notes on setting up a platform (no runtime folder, say) are no
    // business of a command line's user.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    new QGuiApplication(count, arguments);
    qInstallMessageHandler(previous);
}

}  // namespace sw::stamp
