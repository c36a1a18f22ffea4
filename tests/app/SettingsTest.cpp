/*
 * Checks that what a user chose in the wizard survives a restart. A test sets controls on one form
 * and saves them through settings_; Restarted() then builds a second form and restores the file
 * into it. Read() flattens a form into a Choices value, so that two forms can be compared with a
 * single ==. The settings file lies in a temporary folder of the fixture, which lets tests start
 * without one, damage it or forget it.
 */
#include <QApplication>
#include <QSettings>
#include <QCheckBox>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "WizardFixture.h"
#include "app/ImageSourcePage.h"
#include "app/StartupArguments.h"
#include "app/VideoOptionsPage.h"
#include "app/framing/FramingOptions.h"
#include "app/settings/RecentFolders.h"
#include "app/settings/WizardSettings.h"
#include "codecs/cVideoHandlers.h"
#include "gdi/cBmp.h"

namespace sw::test {
namespace {

// What a person sees of every remembered control.
struct Choices {
    std::string file, name, duration;
    // Positions in the lists, not the values behind them; -1 would mean that nothing is selected.
    int handler, depth, palette, dithering, source;
    std::string paletteFile, directory, strip, cellsX, cellsY;
    QStringList recent;
    // The position alone does not tell one custom size from another, so the text of the entry is
    // compared as well.
    int frameSize;
    std::string frameSizeText;
    int fit, order;
    bool reverse;
    std::string margin, spacing;
    frames::Timing timing;
    // Compares every member, so a new field takes part at once, but it also has to be filled in
    // Read() and written in PrintTo().
    bool operator==(const Choices&) const = default;
};

// The values follow the order in which Choices declares its members. Two neighbours of the same
// type, such as the file and the name, could be swapped here and still compile.
Choices Read(frmStillweave& form) {
    return {form.txtAVIFile->Text(),        form.txtName->Text(),
            form.txtFrameDuration->Text(),  form.cboHandler->ListIndex(),
            form.cboBitsPerPixel->ListIndex(), form.cboPalette->ListIndex(),
            form.cboDithering->ListIndex(), form.cboImageSource->ListIndex(),
            form.Page1().PaletteFile(),     form.txtDirectory->Text(),
            form.txtBitmapStrip->Text(),    form.txtXCells->Text(),
            form.txtYCells->Text(),         form.RecentSourceFolders().Folders(),
            form.cboFrameSize->ListIndex(), form.cboFrameSize->currentText().toStdString(),
            form.cboFit->ListIndex(),       form.cboOrder->ListIndex(),
            form.chkReverse->isChecked(),   form.txtMargin->Text(),
            form.txtSpacing->Text(),        form.Framing().Timing()};
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of Choices. The frame size's index is left out and a missing hold prints as 0, so
// two unequal values can look alike in the message.
void PrintTo(const Choices& c, std::ostream* out) {
    *out << c.file << '|' << c.name << '|' << c.duration << '|' << c.handler << '|' << c.depth
         << '|' << c.palette << '|' << c.dithering << '|' << c.source << '|' << c.paletteFile
         << '|' << c.directory << '|' << c.strip << '|' << c.cellsX << 'x' << c.cellsY << '|'
         << c.recent.join(',').toStdString() << '|' << c.frameSizeText << '|' << c.fit << '|'
         << c.order << '|' << c.reverse << '|' << c.margin << '|' << c.spacing << '|'
         << c.timing.every << ',' << c.timing.repeat << ',' << c.timing.bounce << ','
         << c.timing.holdFirst.value_or(0) << ',' << c.timing.holdLast.value_or(0);
}

class SettingsTest : public WizardTest {
protected:
    // Stands for the next start of the program: a new form that knows only what the settings file
    // holds. Each call builds another one and leaves form_ untouched.
    std::unique_ptr<frmStillweave> Restarted(bool withSource = true) {
        auto form = std::make_unique<frmStillweave>();
        settings_.Restore(*form, withSource);
        return form;
    }
    // A compressor other than the one the depth suggests, that takes 24 bits.
    int OtherHandlerFor24Bits() {
        cVideoHandlers& catalogue = form_->Catalogue();
        const int suggested = catalogue.IndexForFourCC(catalogue.SuggestedVideoHandlerFourCC(24));
        // The catalogue counts from 1 and the list box from 0, hence the subtraction: handler 3 is
        // list entry 2. If no other compressor takes 24 bits, the suggested one is returned.
        for (int i = 1; i <= catalogue.HandlerCount(); ++i) {
            if (i != suggested && catalogue.TakesDepth(catalogue.Handler(i)->FourCC(), 24)) {
                return i - 1;
            }
        }
        return suggested - 1;
    }
    void WritePalette(const std::string& path) {
        // A JASC-PAL palette of two colours: the third line is the count and has to agree with the
        // rows after it.
        std::ofstream(path, std::ios::binary) << "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n4 5 6\r\n";
    }

    // Must stay declared before settings_, whose initializer asks it for the path.
    TempFolder config_;
    WizardSettings settings_{QString::fromStdString(config_ / "stillweave.conf")};
};

// Every remembered control comes back as it was left, for each source kind
// and depth: a control the file forgot or a key misspelt shows here.
TEST_F(SettingsTest, EveryControlComesBackAsLeft) {
    struct Case {
        const char* label;
        bool strip;
        // Entry of cboBitsPerPixel: 0 is 8 bits, 1 is 24 bits.
        int depthIndex;
        int palette;  // -1: a custom palette file
        int dithering;
        int frameSize;  // FramingOptions::kCustom: 320 x 240
        int fit, order;
        bool reverse;
        frames::Timing timing;
    };
    const Case cases[] = {
        {"directory, 24 bits, another compressor, 720p stretched by file date reversed, bouncing",
         false, 1, 0, 0, FramingOptions::k1280x720, FramingOptions::kStretch,
         FramingOptions::kByFileDate, true, {.every = 3, .bounce = true}},
        {"strip, 8 bits, custom palette, ordered, a custom size, held", true, 0, -1, 2,
         FramingOptions::kCustom, FramingOptions::kFillAndCrop, FramingOptions::kByName, false,
         {.repeat = 2, .holdFirst = 1500, .holdLast = 250}},
        {"directory, 8 bits, websafe, Floyd-Steinberg", false, 0, 2, 1, FramingOptions::kFirstPicture,
         FramingOptions::kLetterbox, FramingOptions::kByDateTaken, false, {}},
    };
    // The folder of the output file has to exist, since a remembered output in a missing folder is
    // not restored.
    std::filesystem::create_directories(folder_.path() / "out");
    WriteBmp24(folder_.path() / "strip.bmp", 16, 8, [](int x, int y) { return PatternPixel(0, x, y); });
    WritePalette(folder_ / "two.pal");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new form for each case, so that nothing set by the case before can pass for a restored
        // value.
        form_ = std::make_unique<frmStillweave>();
        form_->txtAVIFile->SetText(folder_ / "out/movie.avi");
        form_->txtName->SetText(std::string("Stream ") + c.label);
        form_->txtFrameDuration->SetText("125");
        form_->cboBitsPerPixel->SetListIndex(c.depthIndex);
        // A compressor that differs from the depth's suggestion shows that the choice itself was
        // stored and not worked out again from the depth.
        if (c.depthIndex == 1) form_->cboHandler->SetListIndex(OtherHandlerFor24Bits());
        if (c.palette < 0) {
            form_->Page1().UseCustomPaletteFile(folder_ / "two.pal");
        } else {
            form_->cboPalette->SetListIndex(c.palette);
        }
        form_->cboDithering->SetListIndex(c.dithering);
        if (c.frameSize == FramingOptions::kCustom) {
            form_->Framing().UseCustomSize({320, 240});
        } else {
            form_->cboFrameSize->SetListIndex(c.frameSize);
        }
        form_->cboFit->SetListIndex(c.fit);
        form_->cboOrder->SetListIndex(c.order);
        form_->chkReverse->setChecked(c.reverse);
        form_->Framing().SetTiming(c.timing);
        // Runs for the strip case as well: its directory and recent folders are then filled too,
        // and must come back although the strip is the source.
        UseDirectory(2, 8, 6);
        if (c.strip) {
            form_->cboImageSource->SetListIndex(ImageSourcePage::kStrip);
            form_->txtBitmapStrip->SetText(folder_ / "strip.bmp");
            form_->txtXCells->SetText("4");
            form_->txtYCells->SetText("2");
            form_->txtMargin->SetText("2");
            form_->txtSpacing->SetText("1");
        }
        const Choices left = Read(*form_);
        settings_.Save(*form_);
        // The old form is gone before the next one starts, so the values can only come from the
        // file.
        form_.reset();

        const auto restarted = Restarted();
        EXPECT_EQ(Read(*restarted), left);
        // Read() sees only the controls; a height above 0 shows that the pictures behind them were
        // loaded too.
        EXPECT_GT(restarted->SourceBitmap()->Height(), 0) << "the source was not taken up";
    }
    EXPECT_TRUE(Messages().empty());
}

// A quality chosen on page 1 comes back at the next start and serves the
// codec then chosen; one never chosen stays each codec's default.
TEST_F(SettingsTest, TheChosenQualityComesBack) {
    form_->txtAVIFile->SetText(folder_ / "movie.mp4");
    ClickNext();
    form_->spnQuality->setValue(70);
    settings_.Save(*form_);
    form_ = Restarted();
    // The chosen number is kept apart from the spin box, so it is there even while the current
    // codec leaves the box disabled. Leaving page 0 with the .mp4 name then enables the box with
    // 70 in it.
    EXPECT_EQ(form_->Page1().ChosenQuality(), 70);
    EXPECT_FALSE(form_->spnQuality->isEnabled());  // MS-RLE, in an AVI, takes none
    ClickNext();
    EXPECT_TRUE(form_->spnQuality->isEnabled());
    EXPECT_EQ(form_->spnQuality->value(), 70);
    EXPECT_EQ(form_->Page1().QualityChoice(), 70);

    // No choice has to be saved as such: if the 70 from the first Save stayed in the file, it
    // would come back here instead of the codec's 55.
    form_->Page1().SetChosenQuality(std::nullopt);
    settings_.Save(*form_);
    form_ = Restarted();
    EXPECT_FALSE(form_->Page1().ChosenQuality());
    ClickNext();
    EXPECT_EQ(form_->spnQuality->value(), 55);  // H.264's own
}

// Files and folders that went away since leave their controls at the
// defaults, with no box: the start must not greet the user with errors.
TEST_F(SettingsTest, MissingFilesFallBackQuietly) {
    const Choices defaults = Read(*form_);
    const std::filesystem::path gone = folder_.path() / "gone";
    std::filesystem::create_directories(gone / "images");
    WriteBmp24(gone / "images" / "a.bmp", 4, 4, [](int x, int y) { return PatternPixel(0, x, y); });
    WritePalette((gone / "p.pal").string());
    // The folder "out" is never made, so this path could not be written to even before the removal
    // below.
    form_->txtAVIFile->SetText((gone / "out" / "movie.avi").string());
    form_->Page1().UseCustomPaletteFile((gone / "p.pal").string());
    form_->txtDirectory->SetText((gone / "images").string());
    form_->Page2().LoadDirectory();
    settings_.Save(*form_);
    // Removed only after Save, so the file names things that were there when it was written.
    std::filesystem::remove_all(gone);

    const auto restarted = Restarted();
    Choices restored = Read(*restarted);
    EXPECT_EQ(restored.file, defaults.file);
    EXPECT_EQ(restored.palette, defaults.palette);
    EXPECT_EQ(restored.paletteFile, "");
    EXPECT_EQ(restored.directory, "");
    EXPECT_TRUE(restored.recent.isEmpty()) << "a folder that is gone is not offered";
    // No picture may be held either: an empty directory box alone would not show that.
    EXPECT_EQ(restarted->SourceBitmap()->Height(), 0);
    EXPECT_TRUE(Messages().empty());
}

// Stamp... comes back as it was left, text and watermark alike; a stored
// value the command line would refuse gives way to its default.
TEST_F(SettingsTest, StampsComeBackAsLeftAndDamagedValuesKeepTheirDefaults) {
    const struct {
        const char* label;
        stamp::Settings stamps;
    } cases[] = {
        {"nothing", {}},
        {"a time, a watermark",
         {stamp::TextStamp{stamp::What::Taken, "", "%d.%m.%Y %T", stamp::Corner::TopLeft, 0.125},
          stamp::Watermark{"/logos/club.png", 0.35, stamp::Corner::BottomLeft}}},
        {"a text", {stamp::TextStamp{stamp::What::Text, "Nord 2", stamp::kDefaultTimeFormat}, std::nullopt}},
    };
    // The cases share one form and one file, so each Save must also clear what the last one left:
    // "a text" follows the watermark case and has to come back without a watermark.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        form_->Framing().SetStamps(c.stamps);
        settings_.Save(*form_);
        EXPECT_EQ(Restarted()->Framing().Stamps(), c.stamps);
    }
    {
        // The inner block matters: QSettings writes its changes out at the latest when it is
        // destroyed, which must happen before the next form reads the file.
        QSettings stored(QString::fromStdString(config_ / "stillweave.conf"), QSettings::IniFormat);
        stored.setValue("stamp/shows", "frame");
        stored.setValue("stamp/timeFormat", "%Q");
        stored.setValue("stamp/corner", "middle");
        stored.setValue("stamp/size", "3");
        stored.setValue("watermark/file", "/logos/club.png");
        stored.setValue("watermark/opacity", "-1");
        stored.setValue("watermark/corner", "");
    }
    // Of the seven values stored above only the kind "frame" and the watermark's file are
    // acceptable. The expected settings therefore differ from the defaults in these two alone; a
    // bad opacity such as -1 does not cost the watermark itself.
    stamp::Settings defaults;
    stamp::TextStamp frame;
    frame.what = stamp::What::Frame;
    defaults.text = frame;
    defaults.watermark = stamp::Watermark{"/logos/club.png"};
    EXPECT_EQ(Restarted()->Framing().Stamps(), defaults);
}

// The first start and a start after forgetting show exactly the defaults.
TEST_F(SettingsTest, ForgettingGivesTheFirstStartsDefaults) {
    const Choices defaults = Read(*form_);
    // Restoring without a settings file must change nothing.
    EXPECT_EQ(Read(*Restarted()), defaults) << "no file yet";
    form_->txtName->SetText("Remembered");
    form_->txtFrameDuration->SetText("80");
    form_->cboBitsPerPixel->SetListIndex(1);
    form_->Framing().UseCustomSize({640, 360});
    form_->cboOrder->SetListIndex(FramingOptions::kByDateTaken);
    form_->txtMargin->SetText("3");
    form_->Framing().SetTiming({.repeat = 2});
    settings_.Save(*form_);
    // Guards the check after Forget(): if Save had stored nothing, that check would pass without
    // proving anything.
    ASSERT_NE(Read(*Restarted()), defaults);
    settings_.Forget();
    EXPECT_EQ(Read(*Restarted()), defaults);

    EXPECT_TRUE(ParseStartupArguments({"--reset-settings"}).resetSettings);
    // A bare "--" ends the options, so the same word after it is an ordinary argument.
    EXPECT_FALSE(ParseStartupArguments({"--", "--reset-settings"}).resetSettings);
    EXPECT_NE(StartupHelpText().find("--reset-settings"), std::string::npos);
}

// A folder or picture from the command line wins over the remembered source.
TEST_F(SettingsTest, CommandLineSourceLeavesRememberedSourceAlone) {
    UseDirectory(2, 8, 6);
    settings_.Save(*form_);
    // The directory is in the file, but with false neither its path nor its pictures may reach the
    // new form.
    const auto restarted = Restarted(false);
    EXPECT_EQ(restarted->txtDirectory->Text(), "");
    EXPECT_EQ(restarted->SourceBitmap()->Height(), 0);
}

TEST_F(SettingsTest, TheFileLivesInTheXdgConfigFolder) {
    // The environment belongs to the whole test program, so the old value is put back at the end.
    // The check between is an EXPECT, which carries on after a failure; an ASSERT would leave
    // before the value is restored.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.path().string()));
    EXPECT_EQ(WizardSettings::DefaultFile().toStdString(),
              (config_.path() / "stillweave" / "stillweave.conf").string());
    qputenv("XDG_CONFIG_HOME", previous);
}

// Recent folders: newest first, each once, at most kKept; one chosen from
// the list is loaded as if typed.
TEST_F(SettingsTest, RecentFoldersKeepTheNewestOnceEach) {
    RecentFolders& recent = form_->RecentSourceFolders();
    // Two more than fit. If kKept were 8, /f0 to /f9 would go in and /f9 down to /f2 would stay.
    // Adding /f5 again then moves it to the front without pushing anything out, so /f9 comes
    // second.
    for (int i = 0; i < RecentFolders::kKept + 2; ++i) recent.Add(QString("/f%1").arg(i));
    recent.Add("/f5");
    const QStringList folders = recent.Folders();
    ASSERT_EQ(folders.size(), RecentFolders::kKept);
    EXPECT_EQ(folders.front(), "/f5");
    EXPECT_EQ(folders[1], QString("/f%1").arg(RecentFolders::kKept + 1));
    EXPECT_EQ(folders.count("/f5"), 1);
    EXPECT_FALSE(folders.contains("/f0")) << "the oldest should have dropped out";
}

TEST_F(SettingsTest, ChoosingARecentFolderLoadsIt) {
    // The directory box must be on the visible page to take the focus and the keys sent below.
    GoToPage(2);
    UseDirectory(2, 8, 6);
    const std::string used = form_->txtDirectory->Text();
    EXPECT_EQ(form_->RecentSourceFolders().Folders().value(0).toStdString(), used);
    // Text and Tag are both emptied, so the checks at the end can pass only if the choice from the
    // list fills them again.
    form_->txtDirectory->SetText("");
    form_->txtDirectory->Tag.clear();  // what LoadDirectory sets
    form_->txtDirectory->setFocus();
    QTest::keyClick(form_->txtDirectory, Qt::Key_Down, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "Alt+Down should open the list";
    // The first Down selects the newest folder, the only one used here, and Return takes it.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(form_->txtDirectory->Text(), used);
    EXPECT_EQ(form_->txtDirectory->Tag, used) << "the folder was not loaded";
}

}  // namespace
}  // namespace sw::test
