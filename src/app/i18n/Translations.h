#pragma once

#include <QLocale>
#include <QString>
#include <string>

class QCoreApplication;

namespace sw {

// The wizard's text in the user's language: `source` is the English text,
// which stays the text itself when no translation is installed (as under
// LANG=C), byte for byte. Every text a person reads in the wizard goes
// through here, a string literal each, so the test of the translations can
// find them all. The command line's texts never do: scripts read them.
std::string Tr(const char* source);
// The same, for Qt's own strings.
QString TrQ(const char* source);
// Marks a text that is translated later, where it is shown (by Tr).
constexpr const char* TrLater(const char* source) { return source; }

// Installs Qt's own translations (its dialogs' buttons) and the wizard's for
// `locale`'s languages (LANGUAGE, then LANG, as QLocale reads them): from
// share/stillweave/translations beside the installed program, or from the
// build. English needs none. Returns whether the wizard's were found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());
// Takes out every translator InstallTranslations put in.
void RemoveTranslations(QCoreApplication& app);

}  // namespace sw
