/*
 * Asks for a text stamp and a watermark in one modal dialog and gives them back as
 * stamp::Settings. Callers go through StampDialogs(), which returns the installed backend; the
 * default one fills a StampDialog from the settings shown, runs it and reads Chosen() only once it
 * is accepted. Both groups are built even when a setting is absent, and their check marks decide
 * which parts Chosen() fills in. OK leads to accept(), which tests what Chosen() gives and keeps
 * the dialog open until it can be used.
 */
#include "app/framing/StampDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "app/DialogRefusals.h"
#include "app/i18n/Translations.h"
#include "dialogs/cCommonDialog.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/ui/MessageBox.h"
#include "stamp/Words.h"

namespace sw {
namespace {

// The dialog lives only for the call, so the choices are copied out before it goes. Any result
// other than Accepted, such as closing the window, counts as Cancel.
class QtStampDialogs : public StampDialogBackend {
public:
    std::optional<stamp::Settings> AskStamps(QWidget* owner, const stamp::Settings& shown) override {
        StampDialog dialog(owner, shown);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Chosen();
    }
};

// Holds the one shared pointer that setting and reading both work on, created at first use. It
// starts with the Qt backend and is never left null.
std::shared_ptr<StampDialogBackend>& Installed() {
    static std::shared_ptr<StampDialogBackend> backend = std::make_shared<QtStampDialogs>();
    return backend;
}

// The "Shows" list, in the order of stamp::What.
constexpr const char* kWhatChoices[] = {TrLater("Capture time"), TrLater("File time"), TrLater("Frame number"),
                                        TrLater("File name"), TrLater("Text")};
// The corner lists, in the order of stamp::Corner.
constexpr const char* kCornerChoices[] = {TrLater("Top left"), TrLater("Top right"), TrLater("Bottom left"),
                                          TrLater("Bottom right")};
// Offered in the editable time format list; the default first.
constexpr const char* kFormats[] = {stamp::kDefaultTimeFormat, "%Y-%m-%d %H:%M:%S", "%d.%m.%Y %H:%M",
                                    "%d %b %Y %H:%M", "%H:%M"};

// The row number is the value of stamp::Corner, which Chosen() casts back. The parent owns the
// list. The name is translated here, so callers pass it marked with TrLater.
QComboBox* CornerList(QWidget* parent, stamp::Corner shown, const char* name) {
    auto* list = new QComboBox(parent);
    for (const char* corner : kCornerChoices) list->addItem(TrQ(corner));
    list->setCurrentIndex(int(shown));
    list->setAccessibleName(TrQ(name));
    return list;
}

}  // namespace

std::shared_ptr<StampDialogBackend> SetStampDialogBackend(std::shared_ptr<StampDialogBackend> backend) {
    // Copied before the slot is overwritten, so the caller can hold the earlier backend and
    // install it again later.
    auto previous = Installed();
    // Null is replaced by a new Qt backend, which is why StampDialogs() can dereference without a
    // test.
    Installed() = backend ? std::move(backend) : std::make_shared<QtStampDialogs>();
    return previous;
}

// The reference does not keep the backend alive: it must not be held across a call that installs
// another one.
StampDialogBackend& StampDialogs() { return *Installed(); }

StampDialog::StampDialog(QWidget* owner, const stamp::Settings& shown) : QDialog(owner) {
    setWindowTitle(TrQ("Stamp"));
    auto* layout = new QVBoxLayout(this);
    // An absent setting is shown with default values, so ticking its group later starts from
    // something usable.
    BuildTextGroup(shown.text.value_or(stamp::TextStamp{}));
    BuildWatermarkGroup(shown.watermark.value_or(stamp::Watermark{}));
    // A group box made checkable starts out checked, so the mark has to be set for an absent
    // setting too; otherwise OK would add a stamp nobody asked for.
    textGroup_->setChecked(shown.text.has_value());
    markGroup_->setChecked(shown.watermark.has_value());
    layout->addWidget(textGroup_);
    layout->addWidget(markGroup_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes to this class's accept() with its checks, while Cancel goes straight to QDialog and
    // discards everything.
    connect(buttons, &QDialogButtonBox::accepted, this, &StampDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void StampDialog::BuildTextGroup(const stamp::TextStamp& shown) {
    textGroup_ = new QGroupBox(TrQ("&Text on every frame"), this);
    textGroup_->setCheckable(true);
    auto* form = new QFormLayout(textGroup_);
    what_ = new QComboBox(textGroup_);
    for (const char* what : kWhatChoices) what_->addItem(TrQ(what));
    what_->setCurrentIndex(int(shown.what));
    what_->setAccessibleName(TrQ("What the stamp shows"));
    text_ = new QLineEdit(QString::fromStdString(shown.text), textGroup_);
    text_->setAccessibleName(TrQ("The stamp's text"));
    format_ = new QComboBox(textGroup_);
    format_->setEditable(true);
    for (const char* format : kFormats) format_->addItem(QString::fromLatin1(format));
    // The list is editable, so a format that is not among the rows still appears as its text.
    format_->setCurrentText(QString::fromStdString(shown.timeFormat));
    format_->setAccessibleName(TrQ("How the time is written"));
    textCorner_ = CornerList(textGroup_, shown.corner, TrLater("The stamp's corner"));
    size_ = new QDoubleSpinBox(textGroup_);
    size_->setRange(1, 50);
    size_->setDecimals(1);
    size_->setSingleStep(0.5);
    // The setting is a fraction of the frame's height and the box shows percent: 0.045 appears as
    // 4.5, and Chosen() divides by 100 again. The box limits and rounds what it is given, so 0.6
    // would become 50.
    size_->setValue(shown.size * 100);
    size_->setAccessibleName(TrQ("The stamp's height in percent of the frame's"));
    form->addRow(TrQ("&Shows:"), what_);
    form->addRow(TrQ("Te&xt:"), text_);
    form->addRow(TrQ("Time &format:"), format_);
    form->addRow(TrQ("&Corner:"), textCorner_);
    form->addRow(TrQ("&Height (% of the frame):"), size_);
    connect(what_, &QComboBox::currentIndexChanged, this, [this] { FollowWhat(); });
    // The signal is connected only after the first row was set, so the boxes have to be matched to
    // it once by hand.
    FollowWhat();
}

void StampDialog::BuildWatermarkGroup(const stamp::Watermark& shown) {
    markGroup_ = new QGroupBox(TrQ("&Watermark picture"), this);
    markGroup_->setCheckable(true);
    auto* form = new QFormLayout(markGroup_);
    markFile_ = new QLineEdit(QString::fromStdString(shown.path), markGroup_);
    markFile_->setAccessibleName(TrQ("The watermark's picture file"));
    auto* pick = new QPushButton(TrQ("..."), markGroup_);
    pick->setAccessibleName(TrQ("Choose the watermark's picture file"));
    connect(pick, &QPushButton::clicked, this, [this] { PickWatermark(); });
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(markFile_, 1);
    fileRow->addWidget(pick);
    opacity_ = new QSpinBox(markGroup_);
    opacity_->setRange(0, 100);
    opacity_->setSuffix(QStringLiteral(" %"));
    // Rounded rather than cut off: 0.29 * 100 is slightly below 29 in floating point, and a bare
    // cast would show 28.
    opacity_->setValue(int(std::lround(shown.opacity * 100)));
    opacity_->setAccessibleName(TrQ("The watermark's opacity in percent"));
    markCorner_ = CornerList(markGroup_, shown.corner, TrLater("The watermark's corner"));
    // addRow gives a label a buddy only when the field is a widget. This field is a layout, so the
    // label is made by hand to let its shortcut reach the file box.
    auto* fileLabel = new QLabel(TrQ("&Picture:"), markGroup_);
    fileLabel->setBuddy(markFile_);
    form->addRow(fileLabel, fileRow);
    form->addRow(TrQ("&Opacity:"), opacity_);
    form->addRow(TrQ("Co&rner:"), markCorner_);
}

// The text box serves a text of one's own, the format a time.
void StampDialog::FollowWhat() {
    // Disabling a box does not clear it, so words typed earlier are there again when the user
    // returns to Text.
    const auto what = stamp::What(what_->currentIndex());
    text_->setEnabled(what == stamp::What::Text);
    format_->setEnabled(what == stamp::What::Taken || what == stamp::What::Modified);
}

// The dialog is given the path now in the box to start from. When it returns false the box keeps
// that path.
void StampDialog::PickWatermark() {
    cCommonDialog dialog;
    std::string filename = markFile_->text().toStdString(), fileTitle, filter = pictures::OpenDialogFilter();
    bool readOnly = false;
    int32_t filterIndex = 1, flags = 0;
    if (!dialog.VBGetOpenFileName(filename, fileTitle, true, false, readOnly, false, filter, filterIndex, "", "",
                                  "PNG", this, flags)) {
        ShowFileDialogRefusal(this);
        return;
    }
    markFile_->setText(QString::fromStdString(filename));
}

// Reads the controls without checking them, so accept() can use it to test the values before the
// dialog closes. An unticked group leaves its optional empty, whatever its controls hold.
stamp::Settings StampDialog::Chosen() const {
    stamp::Settings chosen;
    if (textGroup_->isChecked()) {
        stamp::TextStamp text;
        text.what = stamp::What(what_->currentIndex());
        // The text box may still hold words from an earlier choice; they are passed on only when
        // the stamp shows them.
        if (text.what == stamp::What::Text) text.text = text_->text().toStdString();
        text.timeFormat = format_->currentText().toStdString();
        text.corner = stamp::Corner(textCorner_->currentIndex());
        text.size = size_->value() / 100.0;
        chosen.text = text;
    }
    if (markGroup_->isChecked()) {
        chosen.watermark = stamp::Watermark{markFile_->text().toStdString(), opacity_->value() / 100.0,
                                            stamp::Corner(markCorner_->currentIndex())};
    }
    return chosen;
}

// What cannot be drawn is refused here, where it can be changed.
void StampDialog::accept() {
    // Tested in the order text, time format, watermark; only the first problem is reported, and
    // the next one comes up at the next OK.
    const stamp::Settings chosen = Chosen();
    QString problem;
    QWidget* focus = nullptr;
    if (chosen.text && chosen.text->what == stamp::What::Text && chosen.text->text.empty()) {
        problem = TrQ("Type the text the stamp shows.");
        focus = text_;
    } else if (chosen.text && !stamp::TimeFormatProblem(chosen.text->timeFormat).empty()) {
        problem = TrQ("The time format \"%1\" cannot be used: write it with %2 only.")
                      .arg(QString::fromStdString(chosen.text->timeFormat), QString::fromLatin1(stamp::kTimeConversions));
        focus = format_;
    } else if (chosen.watermark && !QImageReader(QString::fromStdString(chosen.watermark->path)).canRead()) {
        problem = TrQ("The watermark \"%1\" cannot be read as a picture. Choose a PNG, JPEG or other picture file.")
                      .arg(QString::fromStdString(chosen.watermark->path));
        focus = markFile_;
    }
    if (problem.isEmpty()) {
        // The base class closes the dialog with Accepted. The qualified name is needed, as a plain
        // accept() would call this method again.
        QDialog::accept();
        return;
    }
    ui::MsgBox(this, problem.toStdString(), ui::MessageIcon::Exclamation);
    // Each branch that sets a problem also sets focus, so it is not null here. The dialog stays
    // open with the user's entries in place.
    focus->setFocus();
}

}  // namespace sw
