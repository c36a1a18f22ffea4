/*
 * Turns the wizard's choices about frame size, fit, order, timing, stamps and strip spacing into
 * what the sequencer takes, what the command line is given and what the user reads. Most choices
 * are read from the form's controls whenever they are needed; the custom size, the timing and the
 * stamps come from dialogs and are kept as members. FillLists must add its rows in the order of
 * the header's enums, because the other methods compare list indexes with them. Shape, SheetLayout
 * and DeflickerSettings build the values once, and ApplyTo and the argument methods draw on them,
 * so a run and a command line follow the same choices.
 */
#include "app/framing/FramingOptions.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <variant>

#include "app/ImageSourcePage.h"
#include "app/framing/FramingDialogs.h"
#include "app/framing/StampDialog.h"
#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"
#include "deflicker/Settings.h"
#include "gdi/cBmp.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/MessageBox.h"
#include "sequencer/FrameSequencer.h"
#include "stamp/FrameStamps.h"
#include "stamp/Words.h"

namespace sw {
namespace {

// Rows 1 to 3 of the size list, in the same order: Shape() reads row n from entry n - 1, so
// k1920x1080 (2) gives entry 1. A size added here needs its row in FillLists and its value in
// SizeChoice too, before kCustom.
constexpr frames::Size kListedSizes[] = {{1280, 720}, {1920, 1080}, {3840, 2160}};

// Indexed by the row of the fit list, so the order must stay that of FitChoice: kFillAndCrop (1)
// is "cover".
const char* const kFitWords[] = {"contain", "cover", "stretch"};

// Text that is no number and a negative number both give nothing, so a caller cannot tell them
// apart; 0 is a valid answer.
std::optional<int32_t> Pixels(const ui::TextBox& box) {
    const auto value = rt::ToLong(box.Text());
    return value && *value >= 0 ? value : std::nullopt;
}

QString SizeArgument(frames::Size size) { return QString("%1x%2").arg(size.width).arg(size.height); }

// "Capture time, bottom right; watermark logo.png, 50%, top right" in
// full, "Capture time + logo.png" for page 2's narrow line.
std::string StampCaption(const stamp::Settings& stamps, bool full) {
    // Both arrays are indexed by the enum's number, so they must keep the order of stamp::What and
    // stamp::Corner. The words are translated through TrQ at each use, not here.
    static constexpr const char* kWhat[] = {TrLater("Capture time"), TrLater("File time"), TrLater("Frame number"),
                                            TrLater("File name"), TrLater("Text")};
    static constexpr const char* kCorner[] = {TrLater("top left"), TrLater("top right"), TrLater("bottom left"),
                                              TrLater("bottom right")};
    QStringList parts;
    if (const auto& text = stamps.text) {
        const QString shown = text->what == stamp::What::Text ? "\"" + QString::fromStdString(text->text) + "\""
                                                              : TrQ(kWhat[int(text->what)]);
        parts << (full ? TrQ("%1, %2").arg(shown, TrQ(kCorner[int(text->corner)])) : shown);
    }
    if (const auto& mark = stamps.watermark) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare file name is shown
        // whole.
        const QString name = QString::fromStdString(mark->path.substr(mark->path.rfind('/') + 1));
        parts << (full ? TrQ("watermark %1, %2%, %3")
                             .arg(name)
                             .arg(std::lround(mark->opacity * 100))
                             .arg(TrQ(kCorner[int(mark->corner)]))
                       : name);
    }
    return parts.isEmpty() ? Tr("None") : parts.join(full ? "; " : " + ").toStdString();
}

}  // namespace

// One decimal is kept, so a very short movie reads as zero: 1 frame of 40 ms is 0.04 s and shows
// as "0.0 s (1 frame)".
std::string MovieLengthText(double seconds, int64_t frames) {
    const QString time = QString::number(seconds, 'f', 1);
    if (frames == 1) return TrQ("Movie length: %1 s (1 frame)").arg(time).toStdString();
    return TrQ("Movie length: %1 s (%2 frames)").arg(time).arg(frames).toStdString();
}

// The handlers capture this object, so it must stay alive and in place for as long as the controls
// can call them.
FramingOptions::FramingOptions(frmStillweave& form) : form_(form) {
    form_.cboFrameSize->Click = [this] { cboFrameSize_Click(); };
    form_.cmdTiming->Click = [this] { cmdTiming_Click(); };
    form_.cmdStamp->Click = [this] { cmdStamp_Click(); };
    form_.txtFrameDuration->Change = [this] { ShowMovieLength(); };
}

// The row order is a contract with SizeChoice, FitChoice and OrderChoice: moving a word without
// moving its enum value would make the list mean something else. The tooltip starts from the
// stamps held now, which is "None" while nothing is stamped.
void FramingOptions::FillLists() {
    form_.cmdStamp->setToolTip(QString::fromStdString(StampCaption(stamps_, false)));
    for (const char* size : {TrLater("Same as the first picture"), "1280 x 720", "1920 x 1080",
                             "3840 x 2160", TrLater("Custom...")}) {
        form_.cboFrameSize->AddItem(Tr(size));
    }
    form_.cboFrameSize->SetListIndex(kFirstPicture);
    for (const char* fit : {TrLater("Letterbox"), TrLater("Fill and crop"), TrLater("Stretch")}) {
        form_.cboFit->AddItem(Tr(fit));
    }
    form_.cboFit->SetListIndex(kLetterbox);
    for (const char* order : {TrLater("By name"), TrLater("By date taken"), TrLater("By file date")}) {
        form_.cboOrder->AddItem(Tr(order));
    }
    form_.cboOrder->SetListIndex(kByName);
}

// Choosing Custom... opens the dialog unless asking_ is set, which marks that the dialog is
// already open or that UseCustomSize is selecting the row. Any other path only records the row and
// updates the fit list.
void FramingOptions::cboFrameSize_Click() {
    const int chosen = form_.cboFrameSize->ListIndex();
    if (chosen == kCustom && !asking_) {
        // Starting from the size the frames have now, when there is one.
        const auto now = form_.Page2().FrameSize();
        // The last custom size comes first, then the size of the present frames, then 1280 by 720
        // when neither exists.
        const frames::Size shown = customSize_ ? *customSize_
                                   : now       ? frames::Size{now->width, now->height}
                                               : kListedSizes[0];
        asking_ = true;
        const auto size = FramingDialogs().AskFrameSize(&form_, shown);
        asking_ = false;
        // sizeBefore_ is written only at the end of this method, so on Cancel it still holds the
        // row chosen earlier, and customSize_ keeps its old value.
        if (!size) {
            form_.cboFrameSize->SetListIndex(sizeBefore_);
            return;
        }
        customSize_ = size;
        RelabelCustom();
    }
    sizeBefore_ = form_.cboFrameSize->ListIndex();
    // A picture goes into a frame of its own size as it is: the fit matters
    // only for a size of the user's.
    form_.cboFit->setEnabled(sizeBefore_ != kFirstPicture);
}

// The size is stored before the row is selected, so that a Click raised by the selection finds
// both the size and asking_ set: it then skips the dialog but still records the row and enables
// the fit list.
void FramingOptions::UseCustomSize(frames::Size size) {
    customSize_ = size;
    RelabelCustom();
    asking_ = true;
    form_.cboFrameSize->SetListIndex(kCustom);
    asking_ = false;
}

// Needs customSize_ to hold a value; both callers set it just before.
void FramingOptions::RelabelCustom() {
    form_.cboFrameSize->setItemText(
        kCustom, TrQ("Custom (%1 x %2)...").arg(customSize_->width).arg(customSize_->height));
}

frames::FrameShape FramingOptions::Shape() const {
    frames::FrameShape shape;
    const int size = form_.cboFrameSize->ListIndex();
    // An index below 0, when no row is selected, counts as the first picture's size, and so does
    // Custom... before a size was given. The shape returned is then the default one and the fit is
    // not looked at.
    if (size <= kFirstPicture || (size == kCustom && !customSize_)) return shape;
    const frames::Size frame = size == kCustom ? *customSize_ : kListedSizes[size - 1];
    shape.size = {frames::SizeRequest::Kind::Exact, frame.width, frame.height};
    // Letterbox shares the default branch with a list that has no selection, so a size always
    // comes with a fit.
    switch (form_.cboFit->ListIndex()) {
        case kFillAndCrop: shape.fit = frames::Fit::Cover; break;
        case kStretch: shape.fit = frames::Fit::Stretch; break;
        default: shape.fit = frames::Fit::Contain; break;
    }
    return shape;
}

frames::PictureOrder FramingOptions::Order() const {
    switch (form_.cboOrder->ListIndex()) {
        case kByDateTaken: return frames::PictureOrder::Taken;
        case kByFileDate: return frames::PictureOrder::Modified;
        default: return frames::PictureOrder::Natural;
    }
}

bool FramingOptions::Reverse() const { return form_.chkReverse->isChecked(); }
bool FramingOptions::Deflicker() const { return form_.chkDeflicker->isChecked(); }

// The check box only switches deflickering on; the window and the region are the defaults of
// deflicker::Settings. ApplyTo and DeflickerArguments both ask here, so a change of settings
// reaches both.
std::optional<deflicker::Settings> FramingOptions::DeflickerSettings() const {
    if (!Deflicker()) return std::nullopt;
    return deflicker::Settings{};
}

void FramingOptions::cmdStamp_Click() {
    if (const auto stamps = StampDialogs().AskStamps(&form_, stamps_)) SetStamps(*stamps);
}

void FramingOptions::SetStamps(const stamp::Settings& stamps) {
    stamps_ = stamps;
    form_.cmdStamp->setToolTip(QString::fromStdString(StampCaption(stamps_, false)));
}

void FramingOptions::cmdTiming_Click() {
    if (const auto timing = FramingDialogs().AskTiming(&form_, timing_)) SetTiming(*timing);
}

// The timing can change the number of frames, and the Change handler covers only the frame
// duration, so the length shown must be refreshed here.
void FramingOptions::SetTiming(const frames::Timing& timing) {
    timing_ = timing;
    ShowMovieLength();
}

std::optional<int32_t> FramingOptions::Margin() const { return Pixels(*form_.txtMargin); }
std::optional<int32_t> FramingOptions::Spacing() const { return Pixels(*form_.txtSpacing); }

frames::SheetLayout FramingOptions::SheetLayout(int32_t cellsX, int32_t cellsY) const {
    frames::SheetLayout layout;
    layout.margin = Margin().value_or(0);
    layout.spacing = Spacing().value_or(0);
    layout.cellsX = cellsX;
    layout.cellsY = cellsY;
    return layout;
}

// Checks in the order margin, spacing, then both together with the cells, and reports the first
// problem only. On false, message and focusControl are set; on true they are left as they were.
bool FramingOptions::ValidateSheet(std::string& message, QWidget*& focusControl) const {
    if (!Margin()) {
        message = Tr("Set the margin to a whole number of pixels, 0 or more.");
        focusControl = form_.txtMargin;
        return false;
    }
    if (!Spacing()) {
        message = Tr("Set the spacing to a whole number of pixels, 0 or more.");
        focusControl = form_.txtSpacing;
        return false;
    }
    const auto cellsX = rt::ToLong(form_.txtXCells->Text()).value_or(1);
    const auto cellsY = rt::ToLong(form_.txtYCells->Text()).value_or(1);
    const frames::SheetLayout layout = SheetLayout(cellsX, cellsY);
    // A plain layout needs no grid check and returns before the bitmap is touched. Past this point
    // SourceBitmap() must point to the loaded strip.
    if (layout.Plain()) return true;
    const cBmp& strip = *form_.SourceBitmap();
    const auto grid = frames::GridOf({strip.Width(), strip.Height()}, layout);
    if (const auto* problem = std::get_if<std::string>(&grid)) {
        message = TrQ("The cells do not fit the bitmap strip: %1. Change the margin, the spacing or the number of cells.")
                      .arg(QString::fromStdString(*problem))
                      .toStdString();
        // The problem does not say which number is at fault, so a margin above 0 is suspected
        // first: margin 4 with spacing 2 focuses the margin, margin 0 with spacing 2 the spacing.
        focusControl = *Margin() > 0 ? form_.txtMargin : form_.txtSpacing;
        return false;
    }
    return true;
}

std::optional<frames::OrderedPictures> FramingOptions::OrderedPictures(const std::string& directory) const {
    // Reversing needs the explicit list even for the order by name, so only the plain order by
    // name returns nothing.
    if (Order() == frames::PictureOrder::Natural && !Reverse()) return std::nullopt;
    const std::string folder = rt::WithTrailingSlash(directory);
    std::vector<std::string> paths;
    for (const std::string& name : pictures::ListPictureFiles(folder)) paths.push_back(folder + name);
    QFutureWatcher<frames::OrderedPictures> ordering;
    QEventLoop wait;
    // Connected before the future is set, so the end of the work cannot be missed. If it is over
    // by the check below, the loop is not entered, as nothing might then quit it.
    QObject::connect(&ordering, &QFutureWatcher<frames::OrderedPictures>::finished, &wait, &QEventLoop::quit);
    // Order() and Reverse() are evaluated here, on the window's thread; the worker gets only their
    // values and the paths, and touches no control.
    ordering.setFuture(QtConcurrent::run(frames::OrderPictures, std::move(paths), Order(), Reverse()));
    if (!ordering.isFinished()) wait.exec(QEventLoop::ExcludeUserInputEvents);
    return ordering.result();
}

void FramingOptions::WarnOfUndated(const std::vector<std::string>& undated) const {
    if (undated.empty()) return;
    constexpr size_t kNamed = 3;
    QStringList names;
    // At most three names are listed: five undated pictures give three names and "...", while the
    // message still counts all five.
    for (size_t i = 0; i < undated.size() && i < kNamed; ++i) {
        names << QString::fromStdString(undated[i].substr(undated[i].rfind('/') + 1));
    }
    if (undated.size() > kNamed) names << "...";
    const QString named = names.join(", ");
    ui::MsgBox(&form_,
               undated.size() == 1
                   ? TrQ("Warning: 1 picture has no capture time; it is placed by its file date: %1").arg(named).toStdString()
                   : TrQ("Warning: %1 pictures have no capture time; they are placed by their file dates: %2")
                         .arg(undated.size())
                         .arg(named)
                         .toStdString(),
               ui::MessageIcon::Exclamation);
}

// A strip gets the sheet layout, a directory the deflicker and the stamps; shape and timing go to
// both. Plain layouts and timings are not passed on, which leaves the sequencer as it was.
void FramingOptions::ApplyTo(FrameSequencer& sequencer, bool strip, double frameMs) const {
    sequencer.SetShape(Shape());
    if (strip) {
        const auto cellsX = rt::ToLong(form_.txtXCells->Text()).value_or(1);
        const auto cellsY = rt::ToLong(form_.txtYCells->Text()).value_or(1);
        const frames::SheetLayout layout = SheetLayout(cellsX, cellsY);
        if (!layout.Plain()) sequencer.SetSheetLayout(layout, false);
    }
    if (!timing_.Plain()) sequencer.SetTiming(timing_, frameMs);
    if (!strip) sequencer.SetDeflicker(DeflickerSettings());
    if (!strip && stamps_.Any()) {
        auto stamps = std::make_shared<stamp::FrameStamps>(stamps_);
        // Checked when it was chosen; gone or changed since.
        if (!stamps->Problem().empty()) {
            ui::MsgBox(&form_,
                       TrQ("The watermark \"%1\" cannot be read as a picture; the frames are made without it.")
                           .arg(QString::fromStdString(stamps_.watermark->path))
                           .toStdString(),
                       ui::MessageIcon::Exclamation);
        }
        // The stamps are handed over after the warning too, so an unreadable watermark does not
        // stop the run.
        sequencer.SetStamps(std::move(stamps));
    }
}

QStringList FramingOptions::StampArguments() const {
    QStringList arguments;
    for (const std::string& argument : stamp::CommandLineArguments(stamps_)) {
        arguments << QString::fromStdString(argument);
    }
    return arguments;
}

QStringList FramingOptions::DeflickerArguments() const {
    const std::optional<deflicker::Settings> settings = DeflickerSettings();
    if (!settings) return {};
    // The window is joined to its option by "=", while the region is an argument of its own, with
    // x, y, width and height joined by commas: 10, 20, 300 and 200 become "10,20,300,200".
    QStringList arguments{"--deflicker=" + QString::number(settings->window)};
    if (const std::optional<deflicker::Region>& region = settings->region) {
        arguments << "--deflicker-region"
                  << QStringList{QString::number(region->x), QString::number(region->y),
                                 QString::number(region->width), QString::number(region->height)}
                         .join(',');
    }
    return arguments;
}

// A 1920 by 1080 frame with Fill and crop gives --size 1920x1080 --fit cover. The clamp turns a
// missing selection (-1) into row 0, "contain", which matches the default in Shape().
QStringList FramingOptions::ShapeArguments() const {
    const frames::FrameShape shape = Shape();
    if (shape.Unchanged()) return {};
    return {"--size", SizeArgument({shape.size.width, shape.size.height}), "--fit",
            kFitWords[std::clamp(form_.cboFit->ListIndex(), 0, 2)]};
}

// A margin or spacing of 0, or one that is not a number, leaves its option out.
QStringList FramingOptions::SheetArguments() const {
    QStringList arguments;
    if (Margin().value_or(0) > 0) arguments << "--margin" << QString::number(*Margin());
    if (Spacing().value_or(0) > 0) arguments << "--spacing" << QString::number(*Spacing());
    return arguments;
}

frames::FramePlan FramingOptions::Plan(int64_t pictures, double frameMs) const {
    // The count is capped before the cast, since a larger one would not fit in 32 bits.
    return frames::PlanPictures(int32_t(std::min<int64_t>(pictures, INT32_MAX)), {}, timing_, frameMs);
}

// Must run again whenever the source, the duration or the timing changes, as the label is not
// bound to them. Without pictures or with a duration that is not above 0 it is emptied, so no
// stale length stays.
void FramingOptions::ShowMovieLength() {
    const int64_t pictures = form_.Page2().FrameCount();
    const auto frameMs = rt::ToLong(form_.txtFrameDuration->Text());
    if (pictures <= 0 || !frameMs || *frameMs <= 0) {
        form_.lblMovieLength->SetCaption("");
        return;
    }
    const frames::FramePlan plan = Plan(pictures, *frameMs);
    const int64_t frames = plan.Frames();
    // With a rate, a frame lasts scale / rate seconds: 300 frames at rate 25, scale 1 are 12 s.
    // Without one the typed duration counts: 300 frames of 40 ms are 12 s too. The cast to double
    // comes first, so no integer division cuts off the fraction.
    const double seconds = plan.rate ? double(frames) * plan.rate->scale / plan.rate->rate
                                     : double(frames) * *frameMs / 1000.0;
    form_.lblMovieLength->SetCaption(MovieLengthText(seconds, frames));
}

std::vector<std::string> FramingOptions::SummaryLines() const {
    std::vector<std::string> lines;
    const frames::FrameShape shape = Shape();
    if (!shape.Unchanged()) {
        lines.push_back(TrQ("Frame size: %1 x %2 (%3)")
                            .arg(shape.size.width)
                            .arg(shape.size.height)
                            .arg(form_.cboFit->currentText())
                            .toStdString());
    }
    // Order and stamps concern a directory's pictures only, so for a strip they are left out even
    // when they are set.
    const bool strip = form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip;
    if (!strip && (Order() != frames::PictureOrder::Natural || Reverse())) {
        const QString order = form_.cboOrder->currentText();
        lines.push_back((Reverse() ? TrQ("Order: %1, reversed") : TrQ("Order: %1")).arg(order).toStdString());
    }
    if (!strip && stamps_.Any()) lines.push_back(TrQ("Stamp: %1").arg(QString::fromStdString(StampCaption(stamps_, true))).toStdString());
    return lines;
}

}  // namespace sw
