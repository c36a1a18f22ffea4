/*
 * Offers the finished movie on the form: its size and three buttons that play it, show its folder
 * or open it. Offer stores the path and shows the controls, the click handlers work on that stored
 * path, and Withdraw clears it as it hides them. The controls are the form's own and their
 * handlers capture this object, so both must live as long as clicks can come.
 */
#include "app/AfterCreate.h"

#include <QFileInfo>
#include <cstdio>

#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"
#include "app/player/MoviePlayer.h"
#include "platform/desktop/Desktop.h"
#include "platform/ui/MessageBox.h"

namespace sw {

AfterCreate::AfterCreate(frmStillweave& form) : form_(form) {
    form_.cmdPlay->Click = [this] { cmdPlay_Click(); };
    form_.cmdShowInFolder->Click = [this] { cmdShowInFolder_Click(); };
    form_.cmdOpen->Click = [this] { cmdOpen_Click(); };
    SetVisible(false);
}

// Units are decimal, and megabytes lose their decimal from 10 up: 1,500,000 gives "1.5 MB" and
// 47,600,000 gives "48 MB".
std::string AfterCreate::SizeText(int64_t bytes) {
    char text[32];
    constexpr double kKilo = 1000.0, kMega = kKilo * kKilo, kGiga = kMega * kKilo;
    if (bytes >= kGiga) {
        std::snprintf(text, sizeof text, "%.1f GB", bytes / kGiga);
    } else if (bytes >= 10 * kMega) {
        std::snprintf(text, sizeof text, "%.0f MB", bytes / kMega);
    } else if (bytes >= kMega) {
        std::snprintf(text, sizeof text, "%.1f MB", bytes / kMega);
    } else if (bytes >= kKilo) {
        std::snprintf(text, sizeof text, "%.0f KB", bytes / kKilo);
    } else {
        std::snprintf(text, sizeof text, "%lld bytes", static_cast<long long>(bytes));
    }
    return text;
}

void AfterCreate::Offer(const std::string& movie) {
    movie_ = movie;
    const int64_t bytes = QFileInfo(QString::fromStdString(movie)).size();
    form_.lblMovieSize->SetCaption(
        TrQ("Written: %1").arg(QString::fromStdString(SizeText(bytes))).toStdString());
    SetVisible(true);
}

void AfterCreate::Withdraw() {
    movie_.clear();
    SetVisible(false);
}

void AfterCreate::SetVisible(bool visible) {
    form_.lblMovieSize->setVisible(visible);
    form_.cmdPlay->setVisible(visible);
    form_.cmdShowInFolder->setVisible(visible);
    form_.cmdOpen->setVisible(visible);
}

void AfterCreate::cmdPlay_Click() {
    std::string failure;
    MoviePlayer* player = MoviePlayer::Open(movie_, &form_, failure);
    if (!player) {
        ui::MsgBox(&form_, failure, ui::MessageIcon::Exclamation);
        return;
    }
    // Reached only when Open succeeded; after a failure the player opened earlier stays the
    // remembered one.
    player_ = player;
    player->show();
    player->Play();
}

// The QPointer clears itself when the player is destroyed, so this is null then and before the
// first Play.
MoviePlayer* AfterCreate::Player() const { return player_; }

void AfterCreate::cmdShowInFolder_Click() { desktop::Services().ShowInFolder(movie_); }

void AfterCreate::cmdOpen_Click() { desktop::Services().Open(movie_); }

}  // namespace sw
