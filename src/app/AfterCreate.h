#pragma once

#include <QPointer>
#include <string>

namespace sw {

class frmStillweave;
class MoviePlayer;

// Page 3 after a Create that wrote its movie: the movie's real size, "Play"
// (in the wizard), "Show in folder" and "Open" (in the desktop's player).
// Hidden again when the next run starts.
class AfterCreate {
public:
    explicit AfterCreate(frmStillweave& form);

    void Offer(const std::string& movie);
    void Withdraw();
    const std::string& Movie() const { return movie_; }
    // The player Play opened last, while it is open.
    MoviePlayer* Player() const;

    void cmdPlay_Click();
    void cmdShowInFolder_Click();
    void cmdOpen_Click();

    // "48 MB", "1.5 MB", "830 KB", "12 bytes".
    static std::string SizeText(int64_t bytes);

private:
    void SetVisible(bool visible);

    frmStillweave& form_;
    std::string movie_;
    QPointer<MoviePlayer> player_;
};

}  // namespace sw
