/*
 * Keeps a short list of folders and offers it as a popup under a text box. Add goes through
 * SetFolders, which updates the list, the completer's model and the arrow's visibility together,
 * so the three agree. Show opens the popup, called by the arrow or by the keys eventFilter
 * catches, and a choice reaches the box first, then Chosen.
 */
#include "app/settings/RecentFolders.h"

#include <QCompleter>
#include <QAction>
#include <QKeyEvent>
#include <QStyle>
#include <QStringListModel>

#include "platform/ui/Controls.h"
#include "app/i18n/Translations.h"

namespace sw {

RecentFolders::RecentFolders(ui::TextBox& box)
    : QObject(&box),
      box_(box),
      model_(new QStringListModel(this)),
      completer_(new QCompleter(model_, this)) {
    // Not the box's own completer: typing a path opens nothing, so the box
    // keeps its keys; the list opens only when asked for.
    completer_->setWidget(&box_);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    box_.installEventFilter(this);
    openList_ = box_.addAction(box_.style()->standardIcon(QStyle::SP_ArrowDown),
                               QLineEdit::TrailingPosition);
    openList_->setToolTip(TrQ("Recent folders (Alt+Down)"));
    openList_->setVisible(false);
    connect(openList_, &QAction::triggered, this, [this] { Show(); });
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& folder) {
                // The box is filled before Chosen runs, so a handler that reads the box finds the
                // new folder there.
                box_.SetText(folder.toStdString());
                if (Chosen) Chosen(folder);
            });
}

void RecentFolders::Add(const QString& folder) {
    QStringList folders = folders_;
    // The earlier entry is taken out, so a folder is not listed twice. The match is by exact text:
    // /a and /a/ stay two entries.
    folders.removeAll(folder);
    folders.prepend(folder);
    SetFolders(folders);
}

void RecentFolders::SetFolders(const QStringList& folders) {
    folders_ = folders.mid(0, kKept);
    model_->setStringList(folders_);
    openList_->setVisible(!folders_.isEmpty());
}

void RecentFolders::Show() {
    if (folders_.isEmpty()) return;
    completer_->setCompletionPrefix({});
    completer_->complete();
}

bool RecentFolders::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &box_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool altDown = key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier);
        if (altDown || key->key() == Qt::Key_F4) {
            Show();
            // The key ends here and does not reach the box.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sw
