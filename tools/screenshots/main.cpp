// Walks the wizard through its four pages with a generated directory of
// pictures and a picture strip, and saves a PNG of the window at each step:
//   stillweave-screenshots OUTPUT_DIR [--dark | --lang LOCALE]
// With --dark the desktop palette is a dark one (the names end in -dark), to
// show that every text stays readable; with --lang the wizard speaks that
// locale's language (the names end in -LOCALE, as -de_DE).
#include <QAbstractItemView>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <fstream>

#include "app/AfterCreate.h"
#include "app/CreatePage.h"
#include "app/ImageSourcePage.h"
#include "app/VideoOptionsPage.h"
#include "app/framing/FramingDialogs.h"
#include "app/framing/FramingOptions.h"
#include "app/framing/StampDialog.h"
#include "app/i18n/Translations.h"
#include "app/player/MoviePlayer.h"
#include "app/preview/PreviewPanel.h"
#include "app/frmStillweave.h"
#include "platform/ui/MessageBox.h"
#include "run/CreationRun.h"

namespace {

// Answers every box at once; the box named in `next` is first shown as the
// Qt backend would show it, and saved as a picture. Questions get Yes: the
// walk writes its movie more than once, and a No to replacing it would send
// the window back to page 0, every later picture a page off.
class PhotographedMessages : public sw::ui::MessageBoxBackend {
public:
    bool Ask(QWidget*, const std::string&, const std::string&) override { return true; }
    void Show(QWidget* owner, const std::string& title, const std::string& text,
              sw::ui::MessageIcon icon) override {
        if (next.isEmpty()) return;
        const auto box = sw::ui::MakeMessageBox(owner, title, text, icon);
        box->show();
        [[maybe_unused]] const bool shown = QTest::qWaitForWindowExposed(box.get(), 2000);
        QApplication::processEvents();
        box->grab().save(next);
        next.clear();
    }
    QString next;
};

// The window with its open drop-down list drawn where it stands.
void SaveWithOpenList(QWidget& window, QComboBox& list, const QString& file) {
    list.showPopup();
    QWidget* popup = list.view()->window();
    [[maybe_unused]] const bool shown = QTest::qWaitForWindowExposed(popup, 2000);
    QApplication::processEvents();
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    painter.end();
    picture.save(file);
    list.hidePopup();
}

// One still of a ball bouncing over a sunset, frame `n` of `count`.
QImage Still(int n, int count, QSize size) {
    QImage image(size, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(40, 60, 140));
    sky.setColorAt(1, QColor(250, 170, 90));
    painter.fillRect(image.rect(), sky);
    painter.fillRect(0, size.height() * 3 / 4, size.width(), size.height() / 4, QColor(40, 120, 60));
    const double t = double(n) / count;
    const int x = int(t * (size.width() - 40)) + 20;
    const int y = size.height() * 3 / 4 - 20 - int(std::abs(std::sin(t * 6.28)) * size.height() / 2);
    painter.setBrush(QColor(230, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(x, y), 18, 18);
    return image;
}

// A dark desktop palette with the roles a dark Plasma or GNOME theme gives.
QPalette DarkPalette() {
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(0x20, 0x23, 0x26)},   {QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc)},
        {QPalette::Base, QColor(0x14, 0x16, 0x18)},     {QPalette::AlternateBase, QColor(0x1d, 0x1f, 0x22)},
        {QPalette::Text, QColor(0xfc, 0xfc, 0xfc)},     {QPalette::Button, QColor(0x29, 0x2c, 0x30)},
        {QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc)}, {QPalette::BrightText, QColor(0xff, 0xff, 0xff)},
        {QPalette::Light, QColor(0x40, 0x46, 0x4c)},    {QPalette::Midlight, QColor(0x33, 0x37, 0x3c)},
        {QPalette::Mid, QColor(0x1f, 0x22, 0x26)},      {QPalette::Dark, QColor(0x16, 0x18, 0x1b)},
        {QPalette::Shadow, QColor(0x0f, 0x10, 0x12)},   {QPalette::Highlight, QColor(0x3d, 0xae, 0xe9)},
        {QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc)}, {QPalette::Link, QColor(0x1d, 0x99, 0xf3)},
        {QPalette::ToolTipBase, QColor(0x29, 0x2c, 0x30)}, {QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc)},
    };
    for (const auto& [role, colour] : roles) palette.setColor(role, colour);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
    }
    return palette;
}

void Save(QWidget& window, const QString& file) {
    QApplication::processEvents();
    window.grab().save(file);
}

// Page 3's preview of an 8-bit Floyd-Steinberg websafe movie at its middle
// frame, the page after Create, and the movie playing.
void SavePreviewAndPlayer(sw::frmStillweave& form, const QString& out, const QString& suffix) {
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    form.cboPalette->SetListIndex(2);
    form.cboDithering->SetListIndex(1);
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    form.txtDirectory->SetText((out + "/movie").toStdString());
    form.Page2().CommitDirectory();
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    sw::PreviewPanel& preview = form.Preview();
    form.tabSummary->setCurrentIndex(1);
    form.sldPreviewFrame->setValue(59);
    (void)QTest::qWaitFor([&] { return !preview.Busy() && preview.EstimatedBytes() > 0; }, 60'000);
    Save(form, out + "/page3-preview" + suffix);
    QTest::mouseClick(form.cmdCreate, Qt::LeftButton);
    Save(form, out + "/page3-written" + suffix);
    QTest::mouseClick(form.cmdPlay, Qt::LeftButton);
    if (sw::MoviePlayer* player = form.Finished().Player()) {
        (void)QTest::qWaitFor([&] { return player->FrameIndex() >= 30; }, 10'000);
        player->Pause();
        Save(*player, out + "/player" + suffix);
        player->close();
    }
    form.tabSummary->setCurrentIndex(0);
}

// Page 2 with a frame size, a fit and an order of its own, over a folder of
// landscape, portrait and small pictures; a sprite sheet with a margin and
// spacing under its grid; page 0 with the movie's length; the Timing dialog.
// Everything goes back to the defaults after.
// Page 1 following an MP4 and an animated GIF chosen by the output's name;
// page 3's preview of the MP4, whose size is not guessed at; page 3's
// summary naming the GIF format in place of the compressor.
void SaveOtherFormat(sw::frmStillweave& form, const QString& out, const QString& suffix) {
    while (form.CurrentPage() > 0) QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    form.txtAVIFile->SetText((out + "/walk.mp4").toStdString());
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    Save(form, out + "/page1-mp4" + suffix);
    for (int page = 1; page < 3; ++page) QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    form.tabSummary->setCurrentIndex(1);
    (void)QTest::qWaitFor([&] { return !form.Preview().Busy(); }, 60'000);
    Save(form, out + "/page3-mp4-preview" + suffix);
    form.tabSummary->setCurrentIndex(0);
    while (form.CurrentPage() > 0) QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    form.txtAVIFile->SetText((out + "/walk.gif").toStdString());
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    Save(form, out + "/page1-gif" + suffix);
    for (int page = 1; page < 3; ++page) QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    Save(form, out + "/page3-gif" + suffix);
    // Back to the AVI, page 1's lists with it, for what follows.
    while (form.CurrentPage() > 0) QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    form.txtAVIFile->SetText((out + "/bounce.avi").toStdString());
    for (int page = 0; page < 3; ++page) QTest::mouseClick(form.cmdNext, Qt::LeftButton);
}

void SaveFraming(sw::frmStillweave& form, const QString& out, const QString& suffix) {
    QDir().mkpath(out + "/mixed");
    Still(0, 3, {320, 240}).save(out + "/mixed/a-landscape.png");
    Still(1, 3, {180, 320}).save(out + "/mixed/b-portrait.png");
    Still(2, 3, {64, 48}).save(out + "/mixed/c-small.png");
    while (form.CurrentPage() < 2) form.ShowPage(+1);
    form.cboFrameSize->SetListIndex(sw::FramingOptions::k1280x720);
    form.cboOrder->SetListIndex(sw::FramingOptions::kByFileDate);
    form.chkReverse->setChecked(true);
    form.chkDeflicker->setChecked(true);
    sw::stamp::Settings stamps;
    stamps.text = sw::stamp::TextStamp{};
    stamps.watermark = sw::stamp::Watermark{(out + "/logo.png").toStdString()};
    QImage logo(96, 40, QImage::Format_ARGB32);
    logo.fill(QColor(255, 255, 255, 200));
    logo.save(out + "/logo.png");
    form.Framing().SetStamps(stamps);
    form.txtDirectory->SetText((out + "/mixed").toStdString());
    form.Page2().CommitDirectory();
    Save(form, out + "/page2-framing" + suffix);
    sw::StampDialog stampDialog(&form, stamps);
    stampDialog.show();
    [[maybe_unused]] const bool stampShown = QTest::qWaitForWindowExposed(&stampDialog, 2000);
    Save(stampDialog, out + "/dialog-stamp" + suffix);
    stampDialog.close();
    form.Framing().SetStamps({});

    constexpr int kMargin = 6, kSpacing = 4, kCellW = 150, kCellH = 110;
    QImage sheet(2 * kMargin + 4 * kCellW + 3 * kSpacing, 2 * kMargin + 2 * kCellH + kSpacing,
                 QImage::Format_RGB888);
    sheet.fill(QColor(255, 0, 255));
    QPainter painter(&sheet);
    for (int i = 0; i < 8; ++i) {
        painter.drawImage(kMargin + (i % 4) * (kCellW + kSpacing), kMargin + (i / 4) * (kCellH + kSpacing),
                          Still(i, 8, {kCellW, kCellH}));
    }
    painter.end();
    sheet.save(out + "/sheet.bmp");
    form.cboImageSource->SetListIndex(1);
    form.txtXCells->SetText("4");
    form.txtYCells->SetText("2");
    form.txtMargin->SetText(std::to_string(kMargin));
    form.txtSpacing->SetText(std::to_string(kSpacing));
    form.txtBitmapStrip->SetText((out + "/sheet.bmp").toStdString());
    form.Page2().CommitBitmapStrip();
    Save(form, out + "/page2-sheet" + suffix);

    const sw::frames::Timing timing{.every = 3, .repeat = 2, .bounce = true, .holdLast = 3000};
    form.Framing().SetTiming(timing);
    form.ReturnToPage(0);
    Save(form, out + "/page0-length" + suffix);
    sw::TimingDialog dialog(&form, timing);
    dialog.show();
    [[maybe_unused]] const bool shown = QTest::qWaitForWindowExposed(&dialog, 2000);
    Save(dialog, out + "/dialog-timing" + suffix);
    dialog.close();

    form.Framing().SetTiming({});
    while (form.CurrentPage() < 2) form.ShowPage(+1);
    form.txtMargin->SetText("0");
    form.txtSpacing->SetText("0");
    form.cboImageSource->SetListIndex(0);
    form.cboFrameSize->SetListIndex(sw::FramingOptions::kFirstPicture);
    form.cboOrder->SetListIndex(sw::FramingOptions::kByName);
    form.chkReverse->setChecked(false);
    form.chkDeflicker->setChecked(false);
}

// The messages that name a bad input and what is wrong with it, from page 2
// back to page 0, and the compressor list with each entry's depths.
void SaveBadInputMessages(sw::frmStillweave& form, PhotographedMessages& messages,
                          const QString& out) {
    QDir().mkpath(out + "/damaged");
    for (int i = 0; i < 4; ++i) {
        Still(i, 4, {320, 240}).save(out + QString("/damaged/frame%1.bmp").arg(i + 1));
    }
    std::ofstream((out + "/damaged/frame2b.bmp").toStdString()) << "not a picture";
    QFile::copy(out + "/damaged/frame1.bmp", out + "/damaged/frame3b.bmp");
    QFile::resize(out + "/damaged/frame3b.bmp", 5000);
    messages.next = out + "/message-unreadable.png";
    form.txtDirectory->SetText((out + "/damaged").toStdString());
    form.Page2().CommitDirectory();
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    messages.next = out + "/message-create-unreadable.png";
    QTest::mouseClick(form.cmdCreate, Qt::LeftButton);

    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    form.cboBitsPerPixel->SetListIndex(0);
    SaveWithOpenList(form, *form.cboHandler, out + "/page1-compressors.png");
    std::ofstream((out + "/walk.pal").toStdString(), std::ios::binary)
        << "JASC-PAL\r\n0100\r\n2\r\n0 0 0\r\n300 0 0\r\n";
    messages.next = out + "/message-palette-line.png";
    form.Page1().UseCustomPaletteFile((out + "/walk.pal").toStdString());
    form.cboPalette->SetListIndex(0);
    const int mjpg = form.cboHandler->findText("MJPEG", Qt::MatchStartsWith);
    if (mjpg >= 0) {
        form.cboHandler->SetListIndex(mjpg);
        messages.next = out + "/message-depth.png";
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    }
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    form.txtName->SetText(std::string(70, 'n'));
    messages.next = out + "/message-stream-name.png";
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    if (argc < 2) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool dark = argc > 2 && QString(argv[2]) == "--dark";
    if (dark) QApplication::setPalette(DarkPalette());
    const QString language = argc > 3 && QString(argv[2]) == "--lang" ? argv[3] : "";
    if (!language.isEmpty()) sw::InstallTranslations(app, QLocale(language));
    const QString suffix = dark ? "-dark.png" : language.isEmpty() ? ".png" : "-" + language + ".png";
    QDir().mkpath(out + "/images");
    for (int i = 0; i < 6; ++i) Still(i, 6, {320, 240}).save(out + QString("/images/frame%1.bmp").arg(i + 1));
    QDir().mkpath(out + "/movie");
    constexpr int kMovieFrames = 120;
    for (int i = 0; i < kMovieFrames; ++i) {
        Still(i, kMovieFrames, {320, 240}).save(out + QString("/movie/frame%1.bmp").arg(i + 1));
    }
    QImage strip(4 * 160, 2 * 120, QImage::Format_RGB888);
    QPainter painter(&strip);
    for (int i = 0; i < 8; ++i) painter.drawImage((i % 4) * 160, (i / 4) * 120, Still(i, 8, {160, 120}));
    painter.end();
    strip.save(out + "/strip.bmp");

    const auto messages = std::make_shared<PhotographedMessages>();
    sw::ui::SetMessageBoxBackend(messages);
    sw::frmStillweave form;
    form.show();
    form.txtAVIFile->SetText((out + "/bounce.avi").toStdString());
    Save(form, out + "/page0" + suffix);
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    Save(form, out + "/page1-16colour" + suffix);
    form.cboPalette->SetListIndex(1);
    Save(form, out + "/page1" + suffix);
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    form.txtDirectory->SetText((out + "/images").toStdString());
    form.Page2().CommitDirectory();
    Save(form, out + "/page2-directory" + suffix);
    form.cboImageSource->SetListIndex(1);
    form.txtBitmapStrip->SetText((out + "/strip.bmp").toStdString());
    form.txtXCells->SetText("4");
    form.txtYCells->SetText("2");
    form.Page2().CommitBitmapStrip();
    Save(form, out + "/page2-strip" + suffix);
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    Save(form, out + "/page3" + suffix);

    // A longer movie from a directory, caught half-way with its progress showing.
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    form.cboImageSource->SetListIndex(0);
    form.txtDirectory->SetText((out + "/movie").toStdString());
    form.Page2().CommitDirectory();
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    form.Page3().RunLoop().AfterFrame = [&](const sw::CreationRun& run) {
        if (run.FramesDone() == kMovieFrames / 2) Save(form, out + "/page3-running" + suffix);
    };
    QTest::mouseClick(form.cmdCreate, Qt::LeftButton);
    form.Page3().RunLoop().AfterFrame = nullptr;
    SavePreviewAndPlayer(form, out, suffix);

    // The optimal palette with Floyd-Steinberg: page 3 while it analyses the
    // colours, then page 1 showing the palette it worked out.
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    form.cboPalette->SetListIndex(4);
    form.cboDithering->SetListIndex(1);
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    form.Page3().RunLoop().AfterAnalysisStep = [&](int32_t done, int32_t) {
        if (done == 40) Save(form, out + "/page3-analysing" + suffix);
    };
    QTest::mouseClick(form.cmdCreate, Qt::LeftButton);
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    QTest::mouseClick(form.cmdBack, Qt::LeftButton);
    Save(form, out + "/page1-optimal" + suffix);

    // A folder of PNG pictures.
    QDir().mkpath(out + "/pictures");
    for (int i = 0; i < 6; ++i) {
        Still(i, 6, {320, 240}).save(out + QString("/pictures/shot%1.png").arg(i + 1));
    }
    QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    form.txtDirectory->SetText((out + "/pictures").toStdString());
    form.Page2().CommitDirectory();
    Save(form, out + "/page2-png" + suffix);
    SaveFraming(form, out, suffix);
    SaveOtherFormat(form, out, suffix);
    if (!dark) SaveBadInputMessages(form, *messages, out);
    return 0;
}
