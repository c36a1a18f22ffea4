/*
 * Lets the user browse for a folder in a tree while a controller follows along. The dialog reports
 * its opening, each change of the current folder and each press of OK; the controller can answer
 * through the window interface by setting the status text, the OK button, the selection or the
 * focus. The controller also decides whether OK closes the dialog and with which item. The whole
 * exchange happens inside one modal call.
 */
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/ui/dialogs/FolderDialog.h"

namespace sw::ui {
namespace {

// Wait between the end of a folder load and the scroll that follows it, in milliseconds.
constexpr int kRowsSettleMs = 150;

// A folder tree under the root with the title above it, an optional status
// line and edit box, and OK and Cancel.
class QtFolderDialog : public QDialog, public FolderDialogWindow {
public:
    QtFolderDialog(const FolderDialogRequest& request, FolderDialogController& controller)
        : QDialog(request.owner), request_(request), controller_(controller) {
        setWindowTitle(tr("Browse For Folder"));
        auto* layout = new QVBoxLayout(this);
        auto* title = new QLabel(QString::fromStdString(request.title), this);
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        layout->addWidget(title);
        status_ = new QLabel(this);
        status_->setTextFormat(Qt::PlainText);  // it quotes what was typed
        status_->setVisible(request.flags & BIF_STATUSTEXT);
        layout->addWidget(status_);
        BuildTree(layout);
        edit_ = new QLineEdit(this);
        edit_->setVisible(request.flags & BIF_EDITBOX);
        // textEdited fires for the user's typing but not for setText, so the name that IndexChosen
        // writes into the box does not count as typed.
        connect(edit_, &QLineEdit::textEdited, this, [this] { typed_ = true; });
        layout->addWidget(edit_);
        buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons_, &QDialogButtonBox::accepted, this, [this] { OkPressed(); });
        connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons_);
        resize(420, 460);
        // Only the new dialog style can be resized; the size set above is otherwise final.
        if (!(request.flags & BIF_NEWDIALOGSTYLE)) setFixedSize(size());
    }

    // Opened comes first so the controller can choose a starting folder through SetSelection. If
    // it does not, the root is reported as the first selection. The result stays null unless
    // OkPressed stored an item and accepted.
    ItemIdPtr RunModal() {
        controller_.Opened(*this);
        if (!selectedByCode_) controller_.Selected(*this, current_);
        return exec() == QDialog::Accepted ? std::move(result_) : nullptr;
    }

    void SetStatusText(const std::string& text) override {
        status_->setText(QString::fromStdString(text));
    }
    void EnableOk(bool enabled) override { buttons_->button(QDialogButtonBox::Ok)->setEnabled(enabled); }
    void SetSelection(const ItemIdList& item) override {
        // Set before the checks below, so RunModal leaves out its own first report whenever the
        // controller has asked for a selection. Items outside the file system and paths the model
        // cannot find leave the tree where it is.
        selectedByCode_ = true;
        if (!item.fileSystem) return;
        const QModelIndex index = model_->index(QString::fromStdString(item.path));
        if (!index.isValid()) return;
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
    }
    void TakeFocus() override {
        activateWindow();
        tree_->setFocus();
    }

private:
    void BuildTree(QVBoxLayout* layout) {
        model_ = new QFileSystemModel(this);
        model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
        const QString root = QString::fromStdString(request_.root.path);
        model_->setRootPath(root);
        tree_ = new QTreeView(this);
        tree_->setModel(model_);
        tree_->setRootIndex(model_->index(root));
        // Column 0 holds the name; the others give file details that a folder tree does not need.
        for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
        tree_->header()->hide();
        // The view shows what lies under the root, not the root itself, so current_ starts there
        // and OK without a click confirms the root.
        current_ = request_.root;
        tree_->setCurrentIndex(model_->index(root));
        // Folders load in the background and their rows are added a moment
        // after the load ends: keep the selection in view as they arrive.
        connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
            // Passing `this` as context drops the pending call if the dialog is destroyed within
            // the delay.
            QTimer::singleShot(kRowsSettleMs, this, [this] {
                tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
            });
        });
        // Connected after setModel, which creates the selection model, and after the first
        // setCurrentIndex. An earlier connection would run IndexChosen while edit_ is still null
        // and call the controller before Opened.
        connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& index) { IndexChosen(index); });
        layout->addWidget(tree_, 1);
    }

    // A choice in the tree replaces typed text: after typing "abc" and clicking a folder, the box
    // shows that folder's name and OK passes no typed text. current_ is updated before the
    // controller hears of it.
    void IndexChosen(const QModelIndex& index) {
        current_ = *ItemForPath(model_->filePath(index).toStdString());
        edit_->setText(QString::fromStdString(current_.displayName));
        typed_ = false;
        controller_.Selected(*this, current_);
    }

    // Typed text goes along only if the user edited a visible box; otherwise the controller gets
    // an empty optional. An outcome without `close` keeps the dialog open for another try, and one
    // that closes without an item ends it as a cancel.
    void OkPressed() {
        std::optional<std::string> typed;
        if (typed_ && edit_->isVisible()) typed = edit_->text().toStdString();
        auto outcome = controller_.Confirm(*this, current_, typed);
        if (!outcome.close) return;
        result_ = std::move(outcome.result);
        if (result_) {
            accept();
        } else {
            reject();
        }
    }

    // Both are references, so the request and the controller must outlive the dialog; Run holds
    // them for the whole modal call.
    const FolderDialogRequest& request_;
    FolderDialogController& controller_;
    QLabel* status_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    ItemIdList current_;
    ItemIdPtr result_;
    bool typed_ = false;
    bool selectedByCode_ = false;
};

class QtFolderDialogBackend : public FolderDialogBackend {
public:
    ItemIdPtr Run(const FolderDialogRequest& request, FolderDialogController& controller) override {
        QtFolderDialog dialog(request, controller);
        return dialog.RunModal();
    }
};

}  // namespace

std::shared_ptr<FolderDialogBackend> MakeQtFolderDialogBackend() {
    return std::make_shared<QtFolderDialogBackend>();
}

}  // namespace sw::ui
