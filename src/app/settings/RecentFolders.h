#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QCompleter;
class QStringListModel;

namespace sw::ui {
class TextBox;
}

namespace sw {

// The source folders used last, newest first, offered as a drop-down list of
// page 2's directory box: it opens with Alt+Down or F4, or the arrow at the
// box's end (shown once there is a folder to offer).
// Choosing one puts it in the box and hands it to `Chosen`.
class RecentFolders : public QObject {
public:
    static constexpr int kKept = 8;

    explicit RecentFolders(ui::TextBox& box);

    // A folder just used moves to the top; the oldest beyond kKept drop out.
    void Add(const QString& folder);
    void SetFolders(const QStringList& folders);
    QStringList Folders() const { return folders_; }
    // Opens the list under the box, all entries shown.
    void Show();

    std::function<void(const QString& folder)> Chosen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::TextBox& box_;
    QStringList folders_;
    QStringListModel* model_;
    QCompleter* completer_;
    QAction* openList_;
};

}  // namespace sw
