/*
 * Turns the wizard's settings into arguments for short movies, shows a frame of one and estimates
 * the whole movie's size from their bytes. Refresh only marks the panel stale until its tab is
 * open; Update then gathers the pictures, sorting them on a worker thread if needed, and Show
 * plans the movie and requests the estimate and the current frame. Previews and estimates have a
 * maker each, so neither replaces the other's waiting job. An empty files_ stands for a strip of
 * cells_ cells, and plan_ has to be made from the same source before a frame is looked up.
 */
#include "app/preview/PreviewPanel.h"

#include <QLabel>
#include <QSlider>
#include <QTabWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdio>

#include "app/AfterCreate.h"
#include "app/ImageSourcePage.h"
#include "app/VideoOptionsPage.h"
#include "app/framing/FramingOptions.h"
#include "app/frmStillweave.h"
#include "app/i18n/Translations.h"
#include "app/preview/FrameCosts.h"
#include "avi/cStillweave.h"
#include "palette/cPalette.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Paths.h"
#include "quantise/Dithering.h"

namespace sw {
namespace {

// The tab's index in tabSummary; it has to follow the order of the tabs there.
constexpr int kPreviewTab = 1;

// How many frames of a directory the size estimate writes.
constexpr int kSampled = 6;

// Frames spread evenly from the first to the last.
std::vector<int> SpreadFrames(int total, int count) {
    // With no more frames than asked for, each is taken once and none twice.
    std::vector<int> frames;
    if (total <= count) {
        for (int i = 0; i < total; ++i) frames.push_back(i);
        return frames;
    }
    // 6 of 100 frames gives 0, 19, 39, 59, 79 and 99: the first and last are always in. The
    // product is 64 bits wide so that large totals do not overflow, and count must be at least 2
    // or the division is by zero.
    for (int i = 0; i < count; ++i) frames.push_back(int(int64_t(i) * (total - 1) / (count - 1)));
    return frames;
}

std::string About(int64_t bytes) {
    return TrQ("about %1").arg(QString::fromStdString(AfterCreate::SizeText(bytes))).toStdString();
}

// The numbers are list positions in cboPalette, so the two must keep the same order.
const char* PaletteArgument(int choice) {
    switch (choice) {
        case 0: return "16";
        case 1: return "halftone";
        case 2: return "websafe";
        default: return "optimal";
    }
}

const char* DitherArgument(quantise::Dithering dithering) {
    switch (dithering) {
        case quantise::Dithering::FloydSteinberg: return "fs";
        case quantise::Dithering::Ordered: return "ordered";
        default: return "none";
    }
}

}  // namespace

PreviewPanel::PreviewPanel(frmStillweave& form) : form_(form) {
    // The panel is brought up to date before Arrived is called, so a listener sees the new state.
    frames_.Done = [this](const PreviewResult& result) {
        ShowPreview(result);
        if (Arrived) Arrived();
    };
    QObject::connect(form_.tabSummary, &QTabWidget::currentChanged, form_.tabSummary,
                     [this](int tab) {
                         // Does the work that Refresh put off while another tab was open.
                         if (tab == kPreviewTab && stale_) Update();
                     });
    QObject::connect(form_.sldPreviewFrame, &QSlider::valueChanged, form_.sldPreviewFrame,
                     [this](int value) { ShowFrame(value); });
}

std::string PreviewPanel::LengthText(int64_t frames, int32_t frameMs) {
    char fps[32];
    // A duration of 0 or less gives a rate of 0 instead of a division by zero.
    std::snprintf(fps, sizeof fps, "%.2f", frameMs > 0 ? 1000.0 / frameMs : 0.0);
    std::string rate = fps;
    while (rate.back() == '0') rate.pop_back();
    if (rate.back() == '.') rate.pop_back();
    // 75 frames of 40 ms are 3000 ms, shown as 3.0.
    const QString seconds = QString::number(frames * frameMs / 1000.0, 'f', 1);
    if (frames == 1) {
        return TrQ("%1 s, 1 frame at %2 fps").arg(seconds, QString::fromStdString(rate)).toStdString();
    }
    return TrQ("%1 s, %2 frames at %3 fps")
        .arg(seconds, QString::number(frames), QString::fromStdString(rate))
        .toStdString();
}

// Splits the short movie into bytes that occur once and bytes that grow with the frames, and
// scales only the latter. With 10000 bytes, 6000 of them payload, 6 frames sampled and 32 bytes
// beside each, 3808 are fixed; 6192 * 100 / 6 = 103200 for 100 frames makes 107008 in all.
int64_t PreviewPanel::EstimateBytes(int64_t shortBytes, int64_t shortPayload, int64_t sampled,
                                    int64_t total, int64_t perFrame) {
    if (sampled <= 0) return shortBytes;
    // Not below 0, as the assumed cost per frame can exceed what the container really added.
    const int64_t container = std::max<int64_t>(shortBytes - shortPayload - perFrame * sampled, 0);
    // Multiplied before dividing, so the fraction of a byte per frame is not lost for every frame.
    return container + (shortPayload + perFrame * sampled) * total / sampled;
}

QStringList PreviewPanel::MovieArguments() const {
    const cStillweave& writer = form_.Writer();
    QStringList arguments{"--ms",   QString::number(writer.FrameDuration()),
                          "--name", QString::fromStdString(writer.Name()),
                          "--bpp",  QString::number(writer.bitsPerPixel())};
    // The preview is made in the movie's own format with its own codec.
    const VideoOptionsPage& page = form_.Page1();
    const FormatCodecChoice choice = page.CodecChoice();
    // The short movie is named preview.avi whatever its format, so any other format has to be
    // named.
    if (page.Format() != container::Format::Avi) {
        arguments << "--format" << container::InfoOf(page.Format()).name;
    }
    // An empty codec means one of the AVI catalogue's compressors, which is passed by its FourCC.
    arguments << "--codec"
              << QString::fromStdString(choice.codec.empty()
                                            ? cStillweave::FourCCToString(writer.VideoHandlerFourCC())
                                            : choice.codec);
    const std::optional<int> quality = page.QualityChoice();
    if (quality) arguments << "--quality" << QString::number(*quality);
    arguments << form_.Framing().ShapeArguments();
    // Stamps and deflicker are passed for picture files only, not for a strip.
    if (!files_.empty()) arguments << form_.Framing().StampArguments() << form_.Framing().DeflickerArguments();
    if (writer.bitsPerPixel() == 8) {
        // A chosen palette file takes the place of the entry in the list.
        const std::string& file = form_.Page1().PaletteFile();
        arguments << "--palette"
                  << (file.empty() ? PaletteArgument(form_.cboPalette->ListIndex())
                                   : QString::fromStdString(file))
                  << "--dither" << DitherArgument(writer.Dithering());
    }
    return arguments;
}

QStringList PreviewPanel::SourceArguments(const std::vector<int>& frames) const {
    // The whole strip is passed and `frames` is ignored; the caller picks the cell by its number
    // in the short movie.
    if (files_.empty()) {
        return QStringList{"--strip", QString::fromStdString(form_.txtBitmapStrip->Text()), "--cells",
                           QString::fromStdString(form_.txtXCells->Text() + "x" + form_.txtYCells->Text())} +
               form_.Framing().SheetArguments();
    }
    // Ends the options, so everything after it is read as a picture file; nothing else may follow.
    QStringList arguments{"--"};
    for (int frame : frames) arguments << QString::fromStdString(files_[size_t(frame)]);
    return arguments;
}

void PreviewPanel::Refresh() {
    // Set first, so that the change is remembered when the tab is closed.
    stale_ = true;
    if (form_.tabSummary->currentIndex() == kPreviewTab) Update();
}

void PreviewPanel::Update() {
    stale_ = false;
    // A new number for each update lets an ordering that finishes late see that it is out of date.
    const int listing = ++listing_;
    ordering_ = false;
    files_.clear();
    cells_ = 0;
    if (form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip) {
        // Text that is no number counts as 0, which leaves no cells and so nothing to preview.
        cells_ = int(rt::ToLong(form_.txtXCells->Text()).value_or(0) *
                     rt::ToLong(form_.txtYCells->Text()).value_or(0));
        Show();
        return;
    }
    const std::string folder = rt::WithTrailingSlash(form_.txtDirectory->Text());
    std::vector<std::string> paths;
    for (const std::string& name : pictures::ListPictureFiles(folder)) paths.push_back(folder + name);
    const frames::PictureOrder order = form_.Framing().Order();
    const bool reverse = form_.Framing().Reverse();
    // The listing is taken as it stands for this order, so no worker is needed.
    if (order == frames::PictureOrder::Natural && !reverse) {
        files_ = std::move(paths);
        Show();
        return;
    }
    // The watcher is reused, so the handler of the previous ordering is removed before a new one
    // is connected.
    QObject::disconnect(&orderer_, nullptr, nullptr, nullptr);
    QObject::connect(&orderer_, &QFutureWatcher<frames::OrderedPictures>::finished, form_.tabSummary,
                     [this, listing] {
                         // Another update has begun since, perhaps for a strip, and files_ must
                         // not be filled with the old folder's pictures.
                         if (listing != listing_) return;
                         ordering_ = false;
                         files_ = orderer_.result().paths;
                         Show();
                     });
    ordering_ = true;
    orderer_.setFuture(QtConcurrent::run(frames::OrderPictures, std::move(paths), order, reverse));
}

void PreviewPanel::Show() {
    const int64_t pictures = files_.empty() ? cells_ : int64_t(files_.size());
    plan_ = form_.Framing().Plan(pictures, form_.Writer().FrameDuration());
    const int total = FrameTotal();
    form_.lblEstimatedLength->SetCaption(LengthText(total, form_.Writer().FrameDuration()));
    estimatedBytes_ = 0;
    // A size that follows from how the pictures differ is not guessed at.
    const bool estimable = Costs().has_value();
    estimateText_ = estimable ? "" : Tr("depends on the pictures");
    form_.lblEstimatedSize->SetCaption(estimateText_);
    {
        // Changing the range can move the slider; blocked, this does not request a frame of its
        // own before the call at the end.
        const QSignalBlocker quiet(form_.sldPreviewFrame);
        form_.sldPreviewFrame->setRange(0, std::max(total - 1, 0));
        // With no frames this asks for -1, which the slider raises to 0.
        form_.sldPreviewFrame->setValue(std::min(form_.sldPreviewFrame->value(), total - 1));
    }
    if (total == 0) return;
    // A strip needs no second movie: its preview holds every cell, and ShowPreview estimates from
    // that.
    if (!files_.empty() && estimable) {
        const std::vector<int> sampled = SpreadFrames(int(files_.size()), kSampled);
        // The count belongs to the request made next. A job still running cannot be reported with
        // it, because its result is dropped while another waits.
        estimate_.Done = [this, count = int64_t(sampled.size())](const PreviewResult& result) {
            ShowEstimate(result, count);
            if (Arrived) Arrived();
        };
        // Only the sizes matter here, so the first frame is scaled to a single pixel.
        estimate_.Request({MovieArguments() + SourceArguments(sampled), 0, {1, 1}});
    }
    ShowFrame(form_.sldPreviewFrame->value());
}

// Walks the planned pictures, adding up how long each is shown: with 3 and 2 frames, indexes 0 to
// 2 give picture 0, and 3 and 4 give picture 1. An index past the end gives 0.
size_t PreviewPanel::PlannedOf(int index) const {
    int64_t first = 0;
    for (size_t planned = 0; planned < plan_.pictures.size(); ++planned) {
        first += plan_.pictures[planned].frames;
        if (index < first) return planned;
    }
    return 0;
}

void PreviewPanel::ShowFrame(int index) {
    const int total = FrameTotal();
    // Also keeps the lookups below from running on an empty plan.
    if (index < 0 || index >= total) return;
    form_.lblPreviewFrame->SetCaption(
        TrQ("Frame %1 of %2").arg(index + 1).arg(total).toStdString());
    const QSize box = form_.picPreview->size();
    const size_t planned = PlannedOf(index);
    if (files_.empty()) {
        // The short movie holds the cells in the strip's order, so the planned cell's source
        // number is also its frame there.
        frames_.Request({MovieArguments() + SourceArguments({}), plan_.pictures[planned].source, box});
        return;
    }
    // Frame 1 too: a picture of another size is placed within frame 1's.
    // The short movie's pictures keep the numbers they have in the movie.
    const std::vector<size_t> listed = ListedPictures(planned);
    std::vector<int> frames;
    QStringList numbers;
    for (size_t picture : listed) {
        frames.push_back(plan_.pictures[picture].source);
        // Without deflicker, the tenth picture is written together with the first and stamped 10,
        // not 2: the list is "1,10".
        numbers << QString::number(picture + 1);
    }
    QStringList arguments = MovieArguments();
    if (form_.Framing().Stamps().text) arguments << "--stamp-numbers" << numbers.join(',');
    // The frame to show is counted within the short movie: picture 9 in the list {0, 9} is frame
    // 1.
    const auto shown = std::find(listed.begin(), listed.end(), planned) - listed.begin();
    frames_.Request({arguments + SourceArguments(frames), shown, box});
}

// Deflicker evens a picture against the half window on each side of it
// (one side only at the movie's ends), so those neighbours are written with
// it; frame 1 stays outside the window of a picture further on.
std::vector<size_t> PreviewPanel::ListedPictures(size_t planned) const {
    const std::optional<deflicker::Settings> deflicker = form_.Framing().DeflickerSettings();
    // A window of 5 gives 2 pictures on each side. A negative window becomes 0 before the cast,
    // which would otherwise make it huge.
    const size_t half = deflicker ? size_t(std::max(deflicker->window / 2, 0)) : 0;
    // Needs at least one planned picture; ShowFrame has returned already when there are no frames.
    const size_t last = plan_.pictures.size() - 1;
    std::vector<size_t> listed;
    // Compared before subtracting, since an unsigned difference below 0 would wrap around.
    const size_t from = planned > half ? planned - half : 0;
    // With half 2, picture 10 gives 0, 8, 9, 10, 11, 12. Picture 2 starts its window at 0, so the
    // first is not added a second time.
    if (from > 0) listed.push_back(0);
    for (size_t picture = from; picture <= std::min(planned + half, last); ++picture) listed.push_back(picture);
    return listed;
}

void PreviewPanel::ShowPreview(const PreviewResult& result) {
    if (!result.failure.isEmpty()) {
        // The old frame is dropped too, so shown_ does not keep a picture the panel no longer
        // shows.
        shown_ = {};
        form_.picPreview->setPixmap({});
        form_.picPreview->setText(result.failure);
        return;
    }
    shown_ = result.frame;
    form_.picPreview->setPixmap(QPixmap::fromImage(result.fitted));
    // The whole strip was written, each cell once: the movie writes each
    // planned cell once (every Nth, bounced) and then its repeats.
    if (files_.empty()) ShowEstimate(result, result.frames);
}

std::optional<FrameCosts> PreviewPanel::Costs() const {
    const VideoOptionsPage& page = form_.Page1();
    return FrameCostsOf(page.Format(), page.CodecChoice().codec);
}

// Each planned picture is written once and its repeats as the format
// stores them; the last picture's last repeat is the frame itself (players
// end at the last real frame).
int64_t PreviewPanel::PlannedBytes(const PreviewResult& result, int64_t sampled,
                                   const FrameCosts& costs) const {
    if (plan_.pictures.empty()) return result.movieBytes;
    // Each repeat costs as much as a picture here, so the sample is scaled to all frames, not just
    // to the planned pictures.
    if (costs.repeatsWholeFrame) {
        return EstimateBytes(result.movieBytes, result.payloadBytes, sampled, plan_.Frames(), costs.perFrame);
    }
    // Three pictures of 2 frames each make 6 frames: 3 pictures and the last one's closing repeat
    // are 4 real frames, and the other 2 cost perRepeat each. If the last picture is shown once,
    // nothing is added.
    const int64_t real = int64_t(plan_.pictures.size()) + (plan_.pictures.back().frames > 1 ? 1 : 0);
    return EstimateBytes(result.movieBytes, result.payloadBytes, sampled, real, costs.perFrame) +
           (plan_.Frames() - real) * costs.perRepeat;
}

void PreviewPanel::ShowEstimate(const PreviewResult& result, int64_t sampled) {
    const std::optional<FrameCosts> costs = Costs();
    // The costs are read again on arrival, as the format may have changed to one without an
    // estimate since the request.
    if (!result.failure.isEmpty() || !costs) return;
    estimatedBytes_ = PlannedBytes(result, sampled, *costs);
    // Kept as text so that ShowWrittenSize can put the written size after it.
    estimateText_ = About(estimatedBytes_);
    form_.lblEstimatedSize->SetCaption(estimateText_);
}

void PreviewPanel::ShowWrittenSize(int64_t bytes) {
    const QString written = QString::fromStdString(AfterCreate::SizeText(bytes));
    // Built from the kept estimate and not from the caption, so a second call replaces the written
    // size instead of adding another.
    form_.lblEstimatedSize->SetCaption(
        estimateText_.empty()
            ? TrQ("Written: %1").arg(written).toStdString()
            : TrQ("%1; written: %2").arg(QString::fromStdString(estimateText_), written).toStdString());
}

}  // namespace sw
