#include "app/mMain.h"

#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "app/DesktopSources.h"
#include "app/StartupArguments.h"
#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"
#include "app/settings/WizardSettings.h"
#include "platform/runtime/Paths.h"
#include "version/Version.h"

namespace sw {
namespace {

std::vector<std::string> ArgumentsAfterName(const QStringList& arguments) {
    std::vector<std::string> result;
    for (qsizetype i = 1; i < arguments.size(); ++i) result.push_back(arguments[i].toStdString());
    return result;
}

// The folder or picture is taken up as if typed on page 2; one that is not
// there is left in its box for the page's check to report, and said here too.
void OpenSource(frmStillweave& window, const std::string& path) {
    if (!rt::PathAttributes(path)) {
        std::cerr << "stillweave: " << path << ": no such folder or file\n";
    }
    window.Desktop().OpenTyped(path);
}

}  // namespace

int Main(int argc, char** argv) {
    // Help and the version are answered before Qt starts, so they need no display.
    const StartupArguments early = ParseStartupArguments({argv + 1, argv + argc});
    if (early.help || early.version) {
        std::cout << (early.help ? StartupHelpText() : std::string("stillweave ") + kVersion + '\n');
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Stillweave");
    QApplication::setApplicationVersion(kVersion);
    QGuiApplication::setDesktopFileName(kDesktopId);
    InstallTranslations(app);
    // Qt has taken its own options out; what is left is ours.
    const StartupArguments parsed = ParseStartupArguments(ArgumentsAfterName(app.arguments()));
    if (!parsed.error.empty()) {
        std::cerr << "stillweave: " << parsed.error << "\nTry 'stillweave --help'.\n";
        return 2;
    }
    auto* window = new frmStillweave;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const WizardSettings settings;
    if (parsed.resetSettings) settings.Forget();
    settings.Restore(*window, !parsed.source);
    if (parsed.source) OpenSource(*window, *parsed.source);
    window->Unload = [window, settings, release = window->Unload] {
        settings.Save(*window);
        release();
    };
    return QApplication::exec();
}

}  // namespace sw
