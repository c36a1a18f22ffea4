/*
 * Looks up every text under one context and keeps the translators as direct children of the
 * application object, which is how removal finds them again. Qt's own translation and the wizard's
 * are loaded independently, so either can be installed without the other.
 */
#include "app/i18n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sw {
namespace {

// One context for every wizard text: the texts are the system's, not one
// class's, and a text used twice needs one translation.
constexpr const char* kContext = "Stillweave";

QStringList OwnFolders() {
    // The folder is relative to the program, so an installed tree can be moved as a whole; it is
    // tried before the build's.
    return {QCoreApplication::applicationDirPath() + "/../share/stillweave/translations",
            STILLWEAVE_BUILT_TRANSLATIONS};
}

}  // namespace

std::string Tr(const char* source) { return TrQ(source).toStdString(); }

QString TrQ(const char* source) { return QCoreApplication::translate(kContext, source); }

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(qt);
    } else {
        // A translator that loaded nothing is not kept as a child of the application.
        delete qt;
    }
    for (const QString& folder : OwnFolders()) {
        auto* own = new QTranslator(&app);
        if (own->load(locale, "stillweave", "_", folder)) {
            app.installTranslator(own);
            // The first folder with a matching translation ends the search, so two copies are
            // never installed together.
            return true;
        }
        delete own;
    }
    return false;
}

void RemoveTranslations(QCoreApplication& app) {
    for (QTranslator* translator : app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        app.removeTranslator(translator);
        delete translator;
    }
}

}  // namespace sw
