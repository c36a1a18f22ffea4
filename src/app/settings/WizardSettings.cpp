/*
 * Carries the wizard's choices from the window's controls to an INI file and back. Save writes
 * what the controls hold; Restore reads the same keys and leaves a control alone where, say, a
 * list position or a folder no longer fits. The class keeps just the file's name, so Restore and
 * Save each open the file anew. Order matters in Restore: the depth comes before the compressor,
 * and the source comes last, when the video options and the framing are in place. The stamps
 * travel as text through StoreStamps and StoredStamps.
 */
#include "app/settings/WizardSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "app/ImageSourcePage.h"
#include "app/VideoOptionsPage.h"
#include "app/framing/FramingOptions.h"
#include "app/frmStillweave.h"
#include "app/settings/RecentFolders.h"
#include "codecs/cVideoHandlers.h"
#include "frames/ShapeText.h"
#include "platform/runtime/Paths.h"
#include "stamp/Words.h"

namespace sw {
namespace {

// Keys of the file; a rename loses what users have remembered.
constexpr const char* kOutputFile = "output/file";
constexpr const char* kStreamName = "output/streamName";
constexpr const char* kFrameDuration = "output/frameDuration";
constexpr const char* kCompressor = "video/compressor";
constexpr const char* kDepth = "video/bitsPerPixel";
constexpr const char* kPalette = "video/palette";
constexpr const char* kPaletteFile = "video/paletteFile";
constexpr const char* kDithering = "video/dithering";
constexpr const char* kQuality = "video/quality";
constexpr const char* kSourceKind = "source/kind";
constexpr const char* kDirectory = "source/directory";
constexpr const char* kStrip = "source/strip";
constexpr const char* kCellsX = "source/xCells";
constexpr const char* kCellsY = "source/yCells";
constexpr const char* kRecentFolders = "source/recentDirectories";
constexpr const char* kMargin = "source/margin";
constexpr const char* kSpacing = "source/spacing";
constexpr const char* kFrameSize = "frames/size";
constexpr const char* kCustomSize = "frames/customSize";
constexpr const char* kFit = "frames/fit";
constexpr const char* kOrder = "frames/order";
constexpr const char* kReverse = "frames/reverse";
constexpr const char* kHoldFirst = "timing/holdFirstMs";
constexpr const char* kHoldLast = "timing/holdLastMs";
constexpr const char* kEvery = "timing/every";
constexpr const char* kRepeat = "timing/repeat";
constexpr const char* kBounce = "timing/bounce";
// The stamps in the command line's words; no "stamp/shows" (or an empty one)
// stamps no text, no "watermark/file" lays no picture over.
constexpr const char* kStampShows = "stamp/shows";
constexpr const char* kStampFormat = "stamp/timeFormat";
constexpr const char* kStampCorner = "stamp/corner";
constexpr const char* kStampSize = "stamp/size";
constexpr const char* kWatermarkFile = "watermark/file";
constexpr const char* kWatermarkOpacity = "watermark/opacity";
constexpr const char* kWatermarkCorner = "watermark/corner";

// The palette list's position that stands for a palette file. Restore then goes by kPaletteFile,
// since the position alone does not say which file.
constexpr int kCustomPalette = 3;

// A missing key gives an empty string, so callers that must tell missing from empty ask contains()
// first.
std::string Text(const QSettings& stored, const char* key) {
    return stored.value(key).toString().toStdString();
}

// The index of the entry whose item datum (or, with no data, whose position)
// is `wanted`; -1 when the list has none.
int IndexOfDatum(const ui::DropDownList& list, int32_t wanted) {
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.ItemData(i) == wanted) return i;
    }
    return -1;
}

// Takes a stored list position only if it is a number the list still has: with 4 entries, 0 to 3
// pass, while 4 or -1 leaves the present choice. A position already chosen is not set again.
void ChooseIndex(ui::DropDownList& list, const QSettings& stored, const char* key) {
    if (!stored.contains(key)) return;
    bool ok = false;
    const int index = stored.value(key).toInt(&ok);
    if (ok && index >= 0 && index < list.ListCount() && index != list.ListIndex()) {
        list.SetListIndex(index);
    }
}

// A hold in milliseconds; nothing for none or a value that is no hold.
std::optional<int64_t> HoldOf(const QSettings& stored, const char* key) {
    bool ok = false;
    const qlonglong ms = stored.value(key).toLongLong(&ok);
    // The longest hold taken is 3600000 ms, one hour. SaveFraming writes 0 for no hold, which
    // fails ms > 0 here and so comes back as none.
    return ok && ms > 0 && ms <= 3600000 ? std::optional<int64_t>(ms) : std::nullopt;
}

// A count outside 1 to highest becomes 1 and is not cut to the limit: with highest 1000, a stored
// 1000 stays but 1001 gives 1. A missing key or text that is no number gives 1 too.
int CountOf(const QSettings& stored, const char* key, int highest) {
    bool ok = false;
    const int count = stored.value(key).toInt(&ok);
    return ok && count >= 1 && count <= highest ? count : 1;
}

// Only the folder has to exist, as the movie itself may not have been written yet. An empty path
// is turned down on its own, because it names no file.
bool FolderOfFileExists(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    return !path.empty() && file.absoluteDir().exists();
}

// What was stored, each value through the command line's checks: one that
// does not pass keeps its default.
stamp::Settings StoredStamps(const QSettings& stored) {
    stamp::Settings stamps;
    const std::string shows = Text(stored, kStampShows);
    if (!shows.empty()) {
        // StampFor sets the starting values from the stored word. The format, corner and size
        // below replace them one by one, so a bad corner does not cost the stamp its size.
        stamp::TextStamp text = stamp::StampFor(shows);
        const std::string format = Text(stored, kStampFormat);
        if (!format.empty() && stamp::TimeFormatProblem(format).empty()) text.timeFormat = format;
        text.corner = stamp::CornerNamed(Text(stored, kStampCorner)).value_or(text.corner);
        text.size = stamp::SizeShare(Text(stored, kStampSize)).value_or(text.size);
        stamps.text = text;
    }
    const std::string file = Text(stored, kWatermarkFile);
    if (!file.empty()) {
        stamp::Watermark mark;
        mark.path = file;
        mark.opacity = stamp::OpacityValue(Text(stored, kWatermarkOpacity)).value_or(mark.opacity);
        mark.corner = stamp::CornerNamed(Text(stored, kWatermarkCorner)).value_or(mark.corner);
        stamps.watermark = mark;
    }
    return stamps;
}

// Writes an empty word or path for a stamp that is not set, which StoredStamps reads as none. The
// details of such a stamp are not touched, so the file may still hold older ones; they have no
// effect while the word or path is empty.
void StoreStamps(const stamp::Settings& stamps, QSettings& stored) {
    const auto& text = stamps.text;
    stored.setValue(kStampShows, text ? QString::fromStdString(stamp::WordOf(*text)) : QString());
    if (text) {
        stored.setValue(kStampFormat, QString::fromStdString(text->timeFormat));
        stored.setValue(kStampCorner, stamp::CornerName(text->corner));
        // Written with a decimal point whatever the user's locale, and rounded to three places:
        // 0.05 becomes 0.050. The opacity below gets two places.
        stored.setValue(kStampSize, QString::number(text->size, 'f', 3));
    }
    const auto& mark = stamps.watermark;
    stored.setValue(kWatermarkFile, mark ? QString::fromStdString(mark->path) : QString());
    if (mark) {
        stored.setValue(kWatermarkOpacity, QString::number(mark->opacity, 'f', 2));
        stored.setValue(kWatermarkCorner, stamp::CornerName(mark->corner));
    }
}

}  // namespace

QString WizardSettings::DefaultFile() {
    // GenericConfigLocation carries no program name, so the program's own folder is added here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/stillweave/stillweave.conf";
}

WizardSettings::WizardSettings(QString file) : file_(std::move(file)) {}

void WizardSettings::Restore(frmStillweave& form, bool withSource) const {
    QSettings stored(file_, QSettings::IniFormat);
    if (stored.contains(kOutputFile) && FolderOfFileExists(Text(stored, kOutputFile))) {
        form.txtAVIFile->SetText(Text(stored, kOutputFile));
    }
    if (stored.contains(kStreamName)) form.txtName->SetText(Text(stored, kStreamName));
    if (stored.contains(kFrameDuration)) {
        form.txtFrameDuration->SetText(Text(stored, kFrameDuration));
    }

    // The depth first: choosing it suggests a compressor, which the
    // remembered one then replaces.
    if (stored.contains(kDepth)) {
        // The depth is stored as the item's datum, not its position, so it is looked up by datum.
        // It is still found if the list's order changes; a depth the list lacks gives -1 and
        // changes nothing.
        const int index = IndexOfDatum(*form.cboBitsPerPixel, stored.value(kDepth).toInt());
        if (index >= 0 && index != form.cboBitsPerPixel->ListIndex()) {
            form.cboBitsPerPixel->SetListIndex(index);
        }
    }
    if (stored.contains(kCompressor)) {
        cVideoHandlers& catalogue = form.Catalogue();
        const int32_t fourCC = catalogue.FourCCFromString(Text(stored, kCompressor));
        const int32_t position = catalogue.IndexForFourCC(fourCC);
        // The catalogue's positions run one above the list's: position 3 chooses entry 2. A
        // position of 0 or below chooses nothing, and the compressor the depth suggested stays.
        if (position > 0) form.cboHandler->SetListIndex(position - 1);
    }
    const std::string paletteFile = Text(stored, kPaletteFile);
    // A missing palette key reads as 0 and takes the else branch, where ChooseIndex finds no key
    // and does nothing. If the custom palette's file is gone, the palette list is left as it is.
    if (stored.value(kPalette).toInt() == kCustomPalette) {
        if (rt::FileExists(paletteFile)) form.Page1().UseCustomPaletteFile(paletteFile);
    } else {
        ChooseIndex(*form.cboPalette, stored, kPalette);
    }
    ChooseIndex(*form.cboDithering, stored, kDithering);
    bool number = false;
    const int quality = stored.value(kQuality).toInt(&number);
    // Save removes the key when no quality is chosen; toInt then leaves number false, and the
    // window's own quality stands.
    if (number && quality >= 1 && quality <= 100) form.Page1().SetChosenQuality(quality);

    QStringList recent = stored.value(kRecentFolders).toStringList();
    // Folders that no longer exist are dropped before the list is offered, so the next Save writes
    // the shortened list.
    recent.removeIf([](const QString& folder) { return !QDir(folder).exists(); });
    form.RecentSourceFolders().SetFolders(recent);
    RestoreFraming(form, stored);
    if (withSource) RestoreSource(form, stored);
}

void WizardSettings::RestoreFraming(frmStillweave& form, QSettings& stored) const {
    FramingOptions& framing = form.Framing();
    const auto custom = frames::ParseFrameSize(Text(stored, kCustomSize));
    // The custom entry needs a size to go with it, so it is chosen through UseCustomSize and only
    // when the stored text parses. Otherwise the size list stays as it is.
    if (stored.value(kFrameSize).toInt() == FramingOptions::kCustom) {
        if (custom) framing.UseCustomSize(*custom);
    } else {
        ChooseIndex(*form.cboFrameSize, stored, kFrameSize);
    }
    ChooseIndex(*form.cboFit, stored, kFit);
    ChooseIndex(*form.cboOrder, stored, kOrder);
    // Unlike the lists above, this box is set even when the key is missing: a missing value reads
    // as false and clears it.
    form.chkReverse->setChecked(stored.value(kReverse).toBool());
    // The timing is built whole and handed over in one call. With no keys stored it holds no first
    // or last hold, every 1, repeat 1 and no bounce, and that replaces the timing the form had.
    frames::Timing timing;
    timing.holdFirst = HoldOf(stored, kHoldFirst);
    timing.holdLast = HoldOf(stored, kHoldLast);
    timing.every = CountOf(stored, kEvery, 100000);
    timing.repeat = CountOf(stored, kRepeat, 1000);
    timing.bounce = stored.value(kBounce).toBool();
    framing.SetTiming(timing);
    framing.SetStamps(StoredStamps(stored));
}

void WizardSettings::RestoreSource(frmStillweave& form, QSettings& stored) const {
    // The cells, margin and spacing go in first, so they are already in their boxes when the strip
    // is committed below.
    if (stored.contains(kCellsX)) form.txtXCells->SetText(Text(stored, kCellsX));
    if (stored.contains(kCellsY)) form.txtYCells->SetText(Text(stored, kCellsY));
    if (stored.contains(kMargin)) form.txtMargin->SetText(Text(stored, kMargin));
    if (stored.contains(kSpacing)) form.txtSpacing->SetText(Text(stored, kSpacing));
    const bool strip = stored.value(kSourceKind).toString() == "strip";
    const std::string directory = Text(stored, kDirectory);
    const std::string picture = Text(stored, kStrip);
    if (strip) {
        form.cboImageSource->SetListIndex(ImageSourcePage::kStrip);
        if (rt::FileExists(picture)) {
            form.txtBitmapStrip->SetText(picture);
            form.Page2().CommitBitmapStrip();
        }
    }
    if (rt::DirectoryExists(directory)) {
        form.txtDirectory->SetText(directory);
        // Only the kind in use is committed. With a strip, the folder is just put in its box,
        // ready if the user switches to it.
        if (!strip) form.Page2().CommitDirectory();
    }
}

void WizardSettings::Save(frmStillweave& form) const {
    QSettings stored(file_, QSettings::IniFormat);
    stored.setValue(kOutputFile, QString::fromStdString(form.txtAVIFile->Text()));
    stored.setValue(kStreamName, QString::fromStdString(form.txtName->Text()));
    stored.setValue(kFrameDuration, QString::fromStdString(form.txtFrameDuration->Text()));
    // The compressor and depth are an AVI's: another format's lists say
    // nothing of them.
    if (form.Page1().Format() == container::Format::Avi) {
        if (const int32_t fourCC = form.Page1().ChosenFourCC()) {
            stored.setValue(kCompressor, QString::fromStdString(form.Catalogue().FourCCToString(fourCC)));
        }
        const int depth = form.cboBitsPerPixel->ListIndex();
        // Stores the datum that Restore looks up with IndexOfDatum. With nothing chosen the index
        // is -1 and the depth remembered before stays.
        if (depth >= 0) stored.setValue(kDepth, form.cboBitsPerPixel->ItemData(depth));
    }
    stored.setValue(kPalette, form.cboPalette->ListIndex());
    stored.setValue(kPaletteFile, QString::fromStdString(form.Page1().PaletteFile()));
    stored.setValue(kDithering, form.cboDithering->ListIndex());
    if (const auto& quality = form.Page1().ChosenQuality()) {
        stored.setValue(kQuality, *quality);
    } else {
        // Without this, a quality from an earlier session would come back although none is chosen
        // now.
        stored.remove(kQuality);
    }
    // The folder and the strip are both stored, whichever is in use; the kind tells RestoreSource
    // which of them to commit.
    const bool strip = form.cboImageSource->ListIndex() == ImageSourcePage::kStrip;
    stored.setValue(kSourceKind, strip ? "strip" : "directory");
    stored.setValue(kDirectory, QString::fromStdString(form.txtDirectory->Text()));
    stored.setValue(kStrip, QString::fromStdString(form.txtBitmapStrip->Text()));
    stored.setValue(kCellsX, QString::fromStdString(form.txtXCells->Text()));
    stored.setValue(kCellsY, QString::fromStdString(form.txtYCells->Text()));
    stored.setValue(kRecentFolders, form.RecentSourceFolders().Folders());
    stored.setValue(kMargin, QString::fromStdString(form.txtMargin->Text()));
    stored.setValue(kSpacing, QString::fromStdString(form.txtSpacing->Text()));
    SaveFraming(form, stored);
    // Writes the file now instead of leaving it to the destructor of stored.
    stored.sync();
}

void WizardSettings::SaveFraming(frmStillweave& form, QSettings& stored) const {
    const FramingOptions& framing = form.Framing();
    stored.setValue(kFrameSize, form.cboFrameSize->ListIndex());
    if (const auto& custom = framing.CustomSize()) {
        // Gives text such as 640x480, the form RestoreFraming hands to ParseFrameSize. With no
        // custom size, the key keeps its earlier value.
        stored.setValue(kCustomSize, QString("%1x%2").arg(custom->width).arg(custom->height));
    }
    stored.setValue(kFit, form.cboFit->ListIndex());
    stored.setValue(kOrder, form.cboOrder->ListIndex());
    stored.setValue(kReverse, form.chkReverse->isChecked());
    const frames::Timing& timing = framing.Timing();
    stored.setValue(kHoldFirst, qlonglong(timing.holdFirst.value_or(0)));
    stored.setValue(kHoldLast, qlonglong(timing.holdLast.value_or(0)));
    stored.setValue(kEvery, timing.every);
    stored.setValue(kRepeat, timing.repeat);
    stored.setValue(kBounce, timing.bounce);
    StoreStamps(framing.Stamps(), stored);
}

// A file that is already gone is no error here, as the result is ignored. The next Save creates
// the file again.
void WizardSettings::Forget() const { QFile::remove(file_); }

}  // namespace sw
