/*
 * Checks the image source, sums up the settings and, on Create, makes the movie and reports how it
 * ended. ValidateSourceImages brings summary and preview up to date; cmdCreate_Click builds the
 * frame sequence, compares its inputs with the output, works out an optimal palette if one is
 * chosen and starts the run. StartSequence fills sequencer_ and undated_, which the overwrite
 * check, the run and the closing report read, so it has to come first. A close during a run only
 * cancels it; the form closes once the run loop has returned.
 */
#include "app/CreatePage.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <new>
#include <optional>

#include "app/AfterCreate.h"
#include "app/ImageSourcePage.h"
#include "app/MainOptionsPage.h"
#include "app/MovieFormat.h"
#include "app/VideoOptionsPage.h"
#include "app/framing/FramingOptions.h"
#include "app/preview/PreviewPanel.h"
#include "app/frmStillweave.h"
#include "app/i18n/CheckTexts.h"
#include "app/i18n/Translations.h"
#include "avi/FrameFormat.h"
#include "avi/cStillweave.h"
#include "checks/InputChecks.h"
#include "gdi/cBmp.h"
#include "platform/desktop/Desktop.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeErrors.h"
#include "platform/runtime/SameFile.h"
#include "platform/ui/MessageBox.h"
#include "movie/ContainerMovie.h"
#include "run/CreationRun.h"
#include "sequencer/UnreadablePicture.h"

namespace sw {
namespace {

// The wizard's optimal palette has as many colours as an 8-bit frame holds.
constexpr int kOptimalColours = 256;

// "12 s", "0.32 s": milliseconds as seconds, without trailing zeros.
std::string SecondsText(int64_t milliseconds) {
    std::string text = std::to_string(milliseconds / 1000);
    if (const int64_t part = milliseconds % 1000; part != 0) {
        // Adding 1000 keeps the leading zeros: 2050 ms has part 50, which becomes "1050", then
        // "050", then "05", giving "2.05 s". A part of 0 never gets here, so some digit always
        // survives the trimming.
        std::string fraction = std::to_string(1000 + part).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text + " s";
}

}  // namespace

CreatePage::CreatePage(frmStillweave& form) : form_(form), runLoop_(form) {
    form_.cmdCreate->Click = [this] { cmdCreate_Click(); };
}

// On false, message says what to correct and focusControl where. Only a source that passed gets a
// new summary and preview.
bool CreatePage::ValidateSourceImages(std::string& message, QWidget*& focusControl) {
    if (form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip) {
        if (!ValidateStrip(message, focusControl)) return false;
    } else if (!rt::DirectoryExists(form_.txtDirectory->Text()) ||
               form_.SourceBitmap()->Height() <= 0) {
        message = Tr("Choose a valid directory containing images.");
        focusControl = form_.txtDirectory;
        return false;
    }
    BuildSummary();
    WarnOfPadding();
    form_.Preview().Refresh();
    form_.Finished().Withdraw();  // the settings may have changed since
    return true;
}

// The frames break the compressor's size rule: the writer pads them, and
// the user learns it before Create.
void CreatePage::WarnOfPadding() {
    // Without a known frame size there is nothing to judge. The warning doesn't hold the user
    // back: validation still succeeds.
    const auto size = form_.Page2().FrameSize();
    if (!size) return;
    if (const auto padding = FrameSizePadding(form_.Catalogue(), form_.Writer().VideoHandlerFourCC(),
                                              size->width, size->height)) {
        ui::MsgBox(&form_, TrQ("Warning: %1").arg(QString::fromStdString(TrCheck(*padding))).toStdString(),
                   ui::MessageIcon::Exclamation);
    }
}

// The order of the checks matters: the cell counts must be known to be positive before the strip's
// size is divided by them.
bool CreatePage::ValidateStrip(std::string& message, QWidget*& focusControl) {
    if (!rt::FileExists(form_.txtBitmapStrip->Text())) {
        message = Tr("Choose a bitmap strip file.");
        focusControl = form_.txtBitmapStrip;
        return false;
    }
    const auto cellsX = rt::ToLong(form_.txtXCells->Text());
    if (!cellsX || *cellsX <= 0) {
        message = Tr("Set the number of cells in the X direction to a positive integer.");
        focusControl = form_.txtXCells;
        return false;
    }
    const auto cellsY = rt::ToLong(form_.txtYCells->Text());
    if (!cellsY || *cellsY <= 0) {
        message = Tr("Set the number of cells in the Y direction to a positive integer.");
        focusControl = form_.txtYCells;
        return false;
    }
    // A strip narrower or lower than its cell counts would give frames with no
    // pixels; say so here rather than write an empty movie.
    const cBmp& strip = *form_.SourceBitmap();
    // Whole-number division gives the cell's width: 100 pixels over 120 cells is 0 and refused,
    // over 30 cells is 3 and accepted. A strip with no width skips this test, since "too narrow"
    // would be the wrong complaint.
    if (strip.Width() > 0 && strip.Width() / *cellsX == 0) {
        message = "The bitmap strip is " + std::to_string(strip.Width()) +
                  " pixels wide: too narrow for " + std::to_string(*cellsX) +
                  " cells in the X direction.";
        focusControl = form_.txtXCells;
        return false;
    }
    if (strip.Height() > 0 && strip.Height() / *cellsY == 0) {
        message = "The bitmap strip is " + std::to_string(strip.Height()) +
                  " pixels high: too low for " + std::to_string(*cellsY) +
                  " cells in the Y direction.";
        focusControl = form_.txtYCells;
        return false;
    }
    return form_.Framing().ValidateSheet(message, focusControl);
}

namespace {

// AVI names its compressor; another format names itself and its codec.
std::string HandlerLine(const cStillweave& writer, const std::string& codecTitle) {
    const container::Format format = OutputFormat(writer.Filename());
    if (format != container::Format::Avi) return "Format: " + FormatSummary(format, codecTitle);
    return "Handler: " + cStillweave::FourCCToString(writer.VideoHandlerFourCC());
}

}  // namespace

// Builds two texts side by side, the shortened one for the label and the full one for its
// accessible description. A new line has to go into both, or into the tail they share.
void CreatePage::BuildSummary() {
    const cStillweave& writer = form_.Writer();
    const std::string crlf = "\r\n";
    // A path too long for the label is shortened in its middle, so the lines
    // after it are never pushed out of sight; the full text is the label's
    // accessible description.
    const QFontMetrics metrics(form_.lblSummary->font());
    const int width = form_.lblSummary->width();
    const auto fit = [&](const std::string& text, int room) {
        return metrics.elidedText(QString::fromStdString(text), Qt::ElideMiddle, room).toStdString();
    };
    const std::string filenameLine = "Filename: " + writer.Filename();
    const std::string nameLine = "Name: " + writer.Name();
    std::string full = filenameLine + crlf + nameLine + crlf;
    std::string summary = fit(filenameLine, width) + crlf + fit(nameLine, width) + crlf;
    // The tail ends in the tab before the source path, because that path is added whole to one
    // text and shortened to the other.
    std::string tail = "Frame Length: " + std::to_string(writer.FrameDuration()) + crlf +
                       "Bits/pixel: " + std::to_string(writer.bitsPerPixel()) + crlf +
                       HandlerLine(writer, form_.Page1().ChosenCodecTitle()) + crlf + crlf + "Image source: ";
    const bool strip = form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip;
    tail += strip ? "Bitmap Strip" + crlf + "\t" : "Directory " + crlf + "\t";
    const std::string source = strip ? form_.txtBitmapStrip->Text() : form_.txtDirectory->Text();
    // A tab moves the path on by the label's tab stop (80 pixels at most).
    full += tail + source;
    summary += tail + fit(source, width - 80);
    for (const std::string& line : MovieLines()) {
        full += crlf + line;
        summary += crlf + fit(line, width);
    }
    form_.lblSummary->SetCaption(summary);
    form_.lblSummary->setAccessibleDescription(QString::fromStdString(full));
}

// Below the settings: what the movie will hold, worked out from them.
std::vector<std::string> CreatePage::MovieLines() {
    std::vector<std::string> lines;
    const cStillweave& writer = form_.Writer();
    const bool strip = form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip;
    // The plan decides how many frames the movie gets; page 2's count is only what goes into it.
    const frames::FramePlan plan = form_.Framing().Plan(form_.Page2().FrameCount(), writer.FrameDuration());
    const int64_t frames = plan.Frames();
    std::string line = "Frames: " + std::to_string(frames);
    if (strip) line += " (" + form_.txtXCells->Text() + " x " + form_.txtYCells->Text() + " cells)";
    if (const auto size = form_.Page2().FrameSize()) {
        // The size shown is the one the writer pads to, and "(padded)" appears only when a side
        // really changed.
        const int32_t multiple = writer.PadToMultiple();
        const int32_t width = avi::PaddedSide(size->width, multiple);
        const int32_t height = avi::PaddedSide(size->height, multiple);
        line += " of " + std::to_string(width) + " x " + std::to_string(height);
        if (width != size->width || height != size->height) line += " (padded)";
    }
    // A rate means rate / scale frames a second: 300 frames at 30000 / 1001 last 300 * 1000 * 1001
    // / 30000 = 10010 ms, shown as "10.01 s". Multiplying first keeps the fraction, and the 64-bit
    // frame count makes the products 64-bit too. Without a rate the frame duration counts in
    // milliseconds: 24 frames of 100 give "2.4 s".
    line += ", " + SecondsText(plan.rate ? frames * 1000 * plan.rate->scale / plan.rate->rate
                                         : frames * writer.FrameDuration());
    if (writer.bitsPerPixel() == 8) {
        line += "; palette " + form_.cboPalette->currentText().toStdString() + ", dithering " +
                form_.cboDithering->currentText().toStdString();
    }
    lines.push_back(line);
    for (const std::string& framing : form_.Framing().SummaryLines()) lines.push_back(framing);
    return lines;
}

// Builds the sequencer afresh from the form's present settings. Each emplace destroys the previous
// sequencer, so no run may still be using it when this is called.
void CreatePage::StartSequence() {
    // Only the ordered pictures fill this list, so another source must not inherit the last run's
    // entries.
    undated_.clear();
    if (form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip) {
        // The boxes are read again here, and text that is no number becomes 0 instead of stopping
        // the start.
        const int32_t cellsX = rt::ToLong(form_.txtXCells->Text()).value_or(0);
        const int32_t cellsY = rt::ToLong(form_.txtYCells->Text()).value_or(0);
        sequencer_.emplace(FrameSequencer::ForStrip(form_.SourceBitmap(), cellsX, cellsY,
                                                    form_.SourceDC(), form_.txtBitmapStrip->Text()));
    } else if (auto ordered = form_.Framing().OrderedPictures(form_.txtDirectory->Text())) {
        // An explicit order from the framing options wins over the plain directory, and brings
        // along the pictures without a date for the warning before the run.
        sequencer_.emplace(FrameSequencer::ForFiles(std::move(ordered->paths)));
        undated_ = std::move(ordered->undated);
    } else {
        sequencer_.emplace(FrameSequencer::ForDirectory(form_.txtDirectory->Text()));
        sequencer_->SetSkipUnreadable(form_.Page2().SkipUnreadable());
    }
    // Comes last, so the framing is applied to whichever sequencer was just made.
    form_.Framing().ApplyTo(*sequencer_, form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip,
                            form_.Writer().FrameDuration());
}

// Frames count from 1, and asking for the first one starts the sequence over. Any other number
// before that gives null.
std::unique_ptr<cBmp> CreatePage::GetFrame(int32_t n) {
    if (n == 1) StartSequence();
    return sequencer_ ? sequencer_->GetFrame(n) : nullptr;
}

// Gives the input file that the output would overwrite, or nothing. StartSequence must have run,
// since the sequencer is used without a test.
std::optional<std::string> CreatePage::InputAtOutput() {
    std::vector<std::string> inputs = sequencer_->InputFiles();
    if (form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip) {
        inputs.push_back(form_.txtBitmapStrip->Text());
    }
    // A palette file is an input only when the frames are 8-bit; at other depths it may be
    // overwritten.
    if (form_.Writer().bitsPerPixel() == 8) inputs.push_back(form_.Page1().PaletteFile());
    if (const auto& watermark = form_.Framing().Stamps().watermark) inputs.push_back(watermark->path);
    return rt::InputAtOutput(form_.Writer().Filename(), inputs);
}

void CreatePage::cmdCreate_Click() {
    // A click can arrive while a run is going. Starting over would replace the sequencer which
    // that run still reads.
    if (runLoop_.Running()) return;
    // Needed before the overwrite check, which asks the sequencer for its files.
    StartSequence();
    if (const auto input = InputAtOutput()) {
        ui::MsgBox(&form_,
                   (AviOutput() ? TrQ("The AVI file would overwrite one of its own source files: %1. Choose another file name.")
                                : TrQ("The movie file would overwrite one of its own source files: %1. Choose another file name."))
                       .arg(QString::fromStdString(*input))
                       .toStdString(),
                   ui::MessageIcon::Exclamation);
        return;
    }
    if (!form_.Page0().MayWriteOutput()) return;
    form_.Framing().WarnOfUndated(undated_);
    form_.Finished().Withdraw();
    // AVI through our own writer as ever; another format through libavformat.
    const FormatCodecChoice choice = form_.Page1().CodecChoice();
    const std::unique_ptr<MovieWriter> container = FormatMovieFor(form_.Writer(), choice);
    CreationRun aviRun(form_.Writer(), *sequencer_);
    std::optional<CreationRun> containerRun;
    if (container) containerRun.emplace(*container, *sequencer_);
    // The container's run is built only when there is a container. Both candidates live to the end
    // of this function, so the reference stays valid for the report below.
    CreationRun& run = containerRun ? *containerRun : aviRun;
    QElapsedTimer clock;
    clock.start();
    std::string failure;
    {
        // Released at the end, on failure and on cancel alike.
        const auto awake = desktop::Services().KeepAwake("Creating a movie");
        // The colours are analysed before the run starts because the palette must be settled
        // before frames are written with it.
        if (AnalyseColours(failure)) {
            // The container movie was set up before the palette was known, so it has to be given
            // the settings again.
            if (container) UpdateFormatMovie(*container, form_.Writer(), choice);  // the palette worked out
            runLoop_.Run(run, sequencer_->FrameCount());
        } else {
            run.Cancel();  // nothing was opened: the run ends before it starts
        }
    }
    // QueryUnload refused the close while the run lasted and left this flag. The form can go now,
    // and no outcome is reported to a user who is leaving.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        form_.close();
        return;
    }
    // The local text is set only by a failed analysis and takes precedence, because the run was
    // then merely cancelled. The run's own failures come through its state.
    const Outcome outcome = failure.empty() ? OutcomeOf(run) : FailureOutcome(failure);
    // Only a run that took long enough, with the user now in another window, is worth a desktop
    // notice.
    if (clock.elapsed() >= notifyAfterMs_ && !form_.isActiveWindow()) {
        desktop::Services().Notify(form_.windowTitle().toStdString(), outcome.text);
    }
    // Size and buttons are put up before the message box, so they are there when it appears.
    if (failure.empty() && run.Outcome() == CreationRun::State::Done) {
        form_.Finished().Offer(form_.Writer().Filename());
        form_.Preview().ShowWrittenSize(QFileInfo(QString::fromStdString(form_.Writer().Filename())).size());
    }
    ui::MsgBox(&form_, outcome.text, outcome.icon);
}

// True lets the run start, also when no optimal palette is wanted. False with a text in failure is
// an error, and false with failure empty is a cancel; the caller tells them apart by that alone.
bool CreatePage::AnalyseColours(std::string& failure) {
    if (!form_.Page1().OptimalChosen()) return true;
    std::vector<gdi::RGBQUAD> palette;
    try {
        palette = runLoop_.AnalyseColours(*sequencer_, kOptimalColours);
    } catch (const Error& error) {
        failure = error.DescriptionAndDetail();
        return false;
    } catch (const std::bad_alloc&) {
        failure = rt::Describe(rt::kOutOfMemory);
        return false;
    }
    // Tested before the palette is used, so that a cancelled analysis leaves the chosen palette as
    // it was.
    if (runLoop_.Cancelled()) return false;
    // No frames, no palette: the run then finds no first frame either.
    if (!palette.empty()) form_.Page1().UseOptimalPalette(palette);
    return true;
}

// Reads the form and not the running sequence, so it works before any Create. Unlike InputAtOutput
// it names the palette file at every depth, and it ends with the output file.
std::vector<std::string> CreatePage::MovieFiles() {
    std::vector<std::string> files;
    if (form_.cboImageSource->ListIndex() == ImageSourcePage::kStrip) {
        files.push_back(form_.txtBitmapStrip->Text());
    } else if (rt::DirectoryExists(form_.txtDirectory->Text())) {
        files = FrameSequencer::ForDirectory(form_.txtDirectory->Text()).InputFiles();
    }
    if (!form_.Page1().PaletteFile().empty()) files.push_back(form_.Page1().PaletteFile());
    files.push_back(form_.txtAVIFile->Text());
    return files;
}

// Meant for a run that has ended: any state not named here is reported as success, with the
// pictures left out listed after it.
CreatePage::Outcome CreatePage::OutcomeOf(const CreationRun& run) const {
    switch (run.Outcome()) {
        case CreationRun::State::NoFrames:
            return {AviOutput() ? Tr("There are no images to make the AVI from: no AVI was written.")
                                : Tr("There are no images to make the movie from: no movie was written."),
                    ui::MessageIcon::Information};
        case CreationRun::State::Failed: return FailureOutcome(run.Failure());
        case CreationRun::State::Cancelled:
            return {AviOutput() ? Tr("No AVI was written.") : Tr("No movie was written."),
                    ui::MessageIcon::Information};
        default:
            return {(AviOutput() ? Tr("AVI created successfully.") : Tr("Movie created successfully.")) +
                        LeftOutLines(),
                    ui::MessageIcon::Information};
    }
}

// The pictures the run left out, a line each (the first few), and their count.
std::string CreatePage::LeftOutLines() const {
    constexpr size_t kNamed = 10;
    const auto& leftOut = sequencer_->LeftOutPictures();
    if (leftOut.empty()) return {};
    std::string lines;
    // With 12 pictures left out, ten are named, then "..." and the count of 12 follow; with
    // exactly 10 there is no "...".
    for (size_t i = 0; i < leftOut.size() && i < kNamed; ++i) {
        lines += "\n" + LeftOutText(leftOut[i].file, leftOut[i].reason);
    }
    if (leftOut.size() > kNamed) lines += "\n...";
    return lines + "\n" + LeftOutCountText(leftOut.size());
}

bool CreatePage::AviOutput() const {
    return OutputFormat(form_.Writer().Filename()) == container::Format::Avi;
}

CreatePage::Outcome CreatePage::FailureOutcome(const std::string& failure) const {
    return {(AviOutput() ? TrQ("An error occurred whilst creating the AVI: %1")
                         : TrQ("An error occurred whilst creating the movie: %1"))
                .arg(QString::fromStdString(failure))
                .toStdString(),
            ui::MessageIcon::Exclamation};
}

// True lets the window close. During a run the answer is false even after a yes, because the run
// loop has yet to return into cmdCreate_Click, which still uses the form; that function does the
// closing afterwards.
bool CreatePage::QueryUnload() {
    if (!runLoop_.Running()) return true;
    if (ui::AskYesNo(&form_, AviOutput() ? Tr("An AVI is being created. Stop it and close Stillweave? No AVI will be written.")
                                         : Tr("A movie is being created. Stop it and close Stillweave? No movie will be written."))) {
        closeAfterRun_ = true;
        runLoop_.Cancel();
    }
    return false;
}

}  // namespace sw
