#pragma once

#include <QString>

class QSettings;

namespace sw {

class frmStillweave;

// The wizard's choices, remembered between starts in an INI file in the
// user's configuration folder ($XDG_CONFIG_HOME/stillweave/stillweave.conf).
// Only the wizard reads it: the command line never does, so a script's
// behaviour cannot change behind its back.
class WizardSettings {
public:
    // The file the program uses.
    static QString DefaultFile();

    explicit WizardSettings(QString file = DefaultFile());

    // Puts the remembered choices into the window's controls, as if the user
    // had made them. A remembered file or folder that is no longer there, and
    // a compressor this machine lacks, leave that control at its default; no
    // box is shown. The source (kind, folder or strip, cells) is taken up
    // only with `withSource`: a folder or picture from the command line wins.
    void Restore(frmStillweave& form, bool withSource) const;
    // Remembers the controls' present choices.
    void Save(frmStillweave& form) const;
    // Forgets everything: the next start shows the defaults.
    void Forget() const;

    const QString& File() const { return file_; }

private:
    void RestoreSource(frmStillweave& form, QSettings& stored) const;
    // The frames' size, fit and order, and the timing.
    void RestoreFraming(frmStillweave& form, QSettings& stored) const;
    void SaveFraming(frmStillweave& form, QSettings& stored) const;

    QString file_;
};

}  // namespace sw
