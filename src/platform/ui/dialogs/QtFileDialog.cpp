/*
 * Shows the open and save dialogs with Qt's own widget dialog and turns the result into a plain
 * answer. The request is translated into file mode, name filters and an optional read-only box
 * before the dialog runs; afterwards the files, the filter in use and the box are read back. The
 * native dialog is switched off because the added box and the filter lookup reach into the widget
 * dialog's layout and children.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>

#include "platform/ui/dialogs/FileDialogBackend.h"
#include "platform/ui/dialogs/FilterList.h"

namespace sw::ui {
namespace {

// This file system tells letter cases apart but the patterns are meant to
// match without regard to case, so each letter becomes a class: *.AVI -> *.[aA][vV][iI].
QString CaseFreePattern(const std::string& pattern) {
    QString out;
    for (const QChar c : QString::fromStdString(pattern)) {
        // Letters without two cases, digits and wildcards pass through unchanged: *.mp3 becomes
        // *.[mM][pP]3.
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            out += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
        } else {
            out += c;
        }
    }
    return out;
}

// "Description (patterns)"; the dialog hides the bracketed patterns, so the
// user sees the description as the record gave it.
QStringList NameFilters(const std::vector<FileFilter>& filters) {
    QStringList list;
    for (const auto& filter : filters) {
        QStringList patterns;
        for (const auto& one : SplitPatterns(filter.pattern)) patterns << CaseFreePattern(one);
        // Qt separates the patterns within the brackets by spaces. Both values go in through one
        // arg call, so a "%2" inside a description stays plain text.
        list << QStringLiteral("%1 (%2)").arg(QString::fromStdString(filter.description),
                                             patterns.join(' '));
    }
    return list;
}

QFileDialog::FileMode ModeFor(const FileDialogRequest& request) {
    // Saving must accept a name that does not exist yet, so the other two options are not looked
    // at. When opening, multiSelect wins over fileMustExist, and several files can be chosen only
    // if they exist.
    if (request.kind == FileDialogKind::Save) return QFileDialog::AnyFile;
    if (request.multiSelect) return QFileDialog::ExistingFiles;
    return request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
}

// Adds the box in a new row below the dialog's last one, across all columns. The dialog owns it.
// Returns null when the layout is not a grid, and Run then reports the state it was given.
QCheckBox* AddReadOnlyBox(QFileDialog& dialog, bool checked) {
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    if (!layout) return nullptr;
    auto* box = new QCheckBox(QObject::tr("Open as &read-only"), &dialog);
    box->setChecked(checked);
    layout->addWidget(box, layout->rowCount(), 0, 1, layout->columnCount());
    return box;
}

// The 1-based filter in use: the widget dialog's type list is in filter order.
int FilterInUse(const QFileDialog& dialog, int shownFirst) {
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // The combo box counts from 0 and the record from 1, so index 2 gives filter 3. If the box is
    // not found or has no current entry, the filter shown first is reported.
    return types && types->currentIndex() >= 0 ? types->currentIndex() + 1 : shownFirst;
}

class QtFileDialogBackend : public FileDialogBackend {
public:
    FileDialogAnswer Run(const FileDialogRequest& request) override {
        const bool save = request.kind == FileDialogKind::Save;
        QFileDialog dialog(request.owner);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(ModeFor(request));
        dialog.setWindowTitle(request.title.empty() ? (save ? QObject::tr("Save As")
                                                            : QObject::tr("Open"))
                                                    : QString::fromStdString(request.title));
        dialog.setDirectory(QString::fromStdString(request.directory));
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
        const QStringList filters = NameFilters(request.filters);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // filterIndex must lie between 1 and the number of filters here; `at` does not accept
            // anything else.
            dialog.selectNameFilter(filters.at(request.filterIndex - 1));
        }
        if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
        QCheckBox* readOnly =
            request.showReadOnly ? AddReadOnlyBox(dialog, request.readOnlyChecked) : nullptr;

        if (dialog.exec() != QDialog::Accepted) return FileDialogAnswer::Cancel();
        FileDialogAnswer answer;
        answer.accepted = true;
        for (const QString& file : dialog.selectedFiles()) answer.files.push_back(file.toStdString());
        // 0 stands for no filters at all, as real filters start at 1.
        answer.filterIndex = filters.isEmpty() ? 0 : FilterInUse(dialog, request.filterIndex);
        answer.readOnlyChecked = readOnly ? readOnly->isChecked() : request.readOnlyChecked;
        return answer;
    }
};

}  // namespace

std::shared_ptr<FileDialogBackend> MakeQtFileDialogBackend() {
    return std::make_shared<QtFileDialogBackend>();
}

}  // namespace sw::ui
