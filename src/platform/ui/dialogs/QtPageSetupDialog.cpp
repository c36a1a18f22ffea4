/*
 * Builds and runs a page setup dialog for paper, orientation and margins. The request's unit
 * decides the labels, ranges and precision of the margin boxes, and the same unit converts the
 * values back when the answer is read. One paper table fills the size list and also gives the
 * device mode's paper numbers, so what is offered and what is reported stay in step. Printer name
 * and resolution come from the default printer, as the dialog has no printer choice.
 */
#include "platform/ui/dialogs/QtPageSetupDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace sw::ui {
namespace {

// Qt's page size with the device mode's number for it. The order here is the order in the size
// list, and a new row shows up there and in PaperNumber alike.
const std::pair<QPageSize::PageSizeId, int16_t> kPapers[] = {
    {QPageSize::Letter, 1},      {QPageSize::Tabloid, 3},     {QPageSize::Ledger, 4},
    {QPageSize::Legal, 5},       {QPageSize::Statement, 6},   {QPageSize::Executive, 7},
    {QPageSize::A3, 8},          {QPageSize::A4, 9},          {QPageSize::A5, 11},
    {QPageSize::JisB4, 12},      {QPageSize::JisB5, 13},      {QPageSize::Folio, 14},
    {QPageSize::Quarto, 15},     {QPageSize::Note, 18},       {QPageSize::Comm10E, 20},
    {QPageSize::EnvelopeDL, 27}, {QPageSize::EnvelopeC5, 28}, {QPageSize::EnvelopeC3, 29},
    {QPageSize::EnvelopeC4, 30}, {QPageSize::EnvelopeC6, 31},
};

// Record units per unit shown: 1000 to the inch or 100 to the millimetre. 1.25 inches is 1250 in
// the record and 25.4 mm is 2540.
double Scale(PageUnit unit) { return unit == PageUnit::ThousandthsOfInch ? 1000.0 : 100.0; }

QPageSize::Unit SizeUnit(PageUnit unit) {
    return unit == PageUnit::ThousandthsOfInch ? QPageSize::Inch : QPageSize::Millimeter;
}

// Rounds instead of cutting off, because decimal fractions are inexact in binary: 0.29 * 100 comes
// out just under 29 and a plain cast would give 28.
int32_t ToRecord(double value, PageUnit unit) {
    return static_cast<int32_t>(std::lround(value * Scale(unit)));
}

class PageSetupDialog : public QDialog {
public:
    // unit_ is set in the initializer list because MarginBox reads it while the boxes are being
    // built.
    explicit PageSetupDialog(const PageSetupRequest& request) : QDialog(request.owner), unit_(request.unit) {
        setWindowTitle(tr("Page Setup"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(PaperBox(request.flags & PSD_DISABLEPAPER));
        layout->addWidget(OrientationBox(request.flags & PSD_DISABLEORIENTATION));
        layout->addWidget(MarginBox(request));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    // Reads the widgets, so it must run while the dialog still exists. Groups that were disabled
    // report the values they were filled with.
    PageSetupAnswer Answer() const {
        PageSetupAnswer answer;
        answer.accepted = true;
        answer.margins = {ToRecord(margins_[0]->value(), unit_), ToRecord(margins_[1]->value(), unit_),
                          ToRecord(margins_[2]->value(), unit_), ToRecord(margins_[3]->value(), unit_)};
        const auto id = static_cast<QPageSize::PageSizeId>(paper_->currentData().toInt());
        QSizeF size = QPageSize(id).size(SizeUnit(unit_));
        // Page sizes come in portrait form, so landscape swaps the sides: A4 in hundredths of a
        // millimetre is 21000 by 29700, and 29700 by 21000 when turned.
        if (landscape_->isChecked()) size.transpose();
        answer.paperWidth = ToRecord(size.width(), unit_);
        answer.paperHeight = ToRecord(size.height(), unit_);
        answer.devMode.dmPaperSize = PaperNumber(id);
        answer.devMode.dmOrientation = landscape_->isChecked() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        const QPrinter printer;
        answer.devMode.dmDeviceName = printer.printerName().toStdString();
        answer.devMode.dmPrintQuality = static_cast<int16_t>(printer.resolution());
        return answer;
    }

private:
    QGroupBox* PaperBox(bool disabled) {
        auto* box = new QGroupBox(tr("Paper"), this);
        auto* form = new QFormLayout(box);
        paper_ = new QComboBox(box);
        for (const auto& [id, number] : kPapers) paper_->addItem(QPageSize::name(id), int(id));
        // The request names no paper, so the list starts at the default printer's page size. Each
        // entry carries its Qt id as data, which Answer reads back.
        paper_->setCurrentIndex(paper_->findData(int(QPrinter().pageLayout().pageSize().id())));
        form->addRow(tr("&Size:"), paper_);
        box->setEnabled(!disabled);
        return box;
    }

    QGroupBox* OrientationBox(bool disabled) {
        auto* box = new QGroupBox(tr("Orientation"), this);
        auto* row = new QHBoxLayout(box);
        auto* portrait = new QRadioButton(tr("P&ortrait"), box);
        // Both buttons share the box as parent, which makes them exclude each other; keeping a
        // pointer to this one is enough to know the orientation.
        landscape_ = new QRadioButton(tr("L&andscape"), box);
        portrait->setChecked(true);
        row->addWidget(portrait);
        row->addWidget(landscape_);
        box->setEnabled(!disabled);
        return box;
    }

    QGroupBox* MarginBox(const PageSetupRequest& request) {
        const bool inches = unit_ == PageUnit::ThousandthsOfInch;
        auto* box = new QGroupBox(inches ? tr("Margins (inches)") : tr("Margins (millimetres)"), this);
        auto* form = new QFormLayout(box);
        const int32_t values[] = {request.margins.left, request.margins.top, request.margins.right,
                                  request.margins.bottom};
        const int32_t minimums[] = {request.minMargins.left, request.minMargins.top,
                                    request.minMargins.right, request.minMargins.bottom};
        const QString labels[] = {tr("&Left:"), tr("&Top:"), tr("&Right:"), tr("&Bottom:")};
        for (int i = 0; i < 4; ++i) {
            auto* spin = new QDoubleSpinBox(box);
            // Decimals and range must be set before the value, because the spin box rounds and
            // clamps what it is given. Three places hold a thousandth of an inch and two a
            // hundredth of a millimetre: 125 in inches shows as 0.125, which the default two
            // places would round.
            spin->setDecimals(inches ? 3 : 2);
            spin->setRange(minimums[i] / Scale(unit_), inches ? 40.0 : 1000.0);
            spin->setValue(values[i] / Scale(unit_));
            form->addRow(labels[i], spin);
            margins_[i] = spin;
        }
        box->setEnabled(!(request.flags & PSD_DISABLEMARGINS));
        return box;
    }

    PageUnit unit_;
    QComboBox* paper_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    // Left, top, right, bottom: the order in which MarginBox fills them and Answer puts them into
    // a PageRect.
    QDoubleSpinBox* margins_[4] = {};
};

}  // namespace

// A4 gives 9; a size that is not in the table gives DMPAPER_USER.
int16_t PaperNumber(QPageSize::PageSizeId id) {
    for (const auto& [qtId, number] : kPapers) {
        if (qtId == id) return number;
    }
    return DMPAPER_USER;
}

PageSetupAnswer RunQtPageSetupDialog(const PageSetupRequest& request) {
    PageSetupDialog dialog(request);
    // The empty answer has accepted false and failure 0, so PageSetupDlg reports a cancel without
    // an error.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Answer();
}

}  // namespace sw::ui
