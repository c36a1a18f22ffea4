/*
 * Checks that the Qt backends turn a request into a working dialog and read the choice back into
 * an answer. Running a dialog blocks until it closes, so a test has to call WhenModalShows first;
 * its timer then fires inside the dialog's own event loop, looks at the widget and closes it. The
 * fixture makes sure the application object exists before a timer or widget is made, and gives the
 * test a scratch folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <functional>

#include "platform/ui/dialogs/ColorDialog.h"
#include "platform/ui/dialogs/CommDlgError.h"
#include "platform/ui/dialogs/FileDialogBackend.h"
#include "platform/ui/dialogs/FolderDialog.h"
#include "platform/ui/dialogs/FontDialog.h"
#include "platform/ui/dialogs/PrintDialog.h"
#include "platform/ui/dialogs/RecordText.h"
#include "TempFolder.h"

// The Qt backends opened for real on the offscreen platform: each dialog is
// answered from a timer once it is the modal widget.
namespace sw::ui {
namespace {

namespace fs = std::filesystem;

// Made once and never destroyed: tearing Qt down among the other statics at
// exit crashes in its clean-up routines.
QApplication& App() {
    // QApplication holds argc by reference and keeps using argv, so they are static and live as
    // long as it does. The name is a writable array because argv takes non-const pointers.
    static int argc = 1;
    static char name[] = "ui_dialogs_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Polls every 10 ms and acts once, on the first modal widget it sees, so each dialog needs its own
// call. The action is copied into the timer's handler because this function returns before the
// dialog opens. Locals that a test captures by reference stay valid, since the dialog runs within
// the test body.
void WhenModalShows(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(&App());
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before acting: if the action ran an event loop, another tick could call it a
            // second time.
            timer->stop();
            // The timer owns the handler that is running now, so deleting it directly would
            // destroy the captured action before it is called.
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start(10);
}

class QtBackendsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: WhenModalShows needs the application as the timer's parent, and widgets
        // cannot be made without it.
        App();
        dir_ = sw::testing::MakeTempDirectory("qt");
        fs::create_directories(dir_ / "frames");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(QtBackendsTest, FileDialogShowsTheRequestAndReturnsTheChoice) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = "Pick a strip";
    request.directory = dir_.string();
    request.filters = {{"Bitmap Files (*.BMP)", "*.BMP"}, {"All Files (*.*)", "*.*"}};
    request.filterIndex = 2;
    request.showReadOnly = true;
    // Set only inside the action, so it also shows that the action ran and got as far as the box.
    bool sawBox = false;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Pick a strip");
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), dir_.string());
        EXPECT_EQ(dialog->nameFilters().size(), 2);
        auto* box = dialog->findChild<QCheckBox*>();
        sawBox = box != nullptr;
        if (box) box->setChecked(true);
        // No such file is made. The request does not ask for an existing one, so the name is
        // accepted as given.
        dialog->selectFile(QString::fromStdString((dir_ / "any.bmp").string()));
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const FileDialogAnswer answer = MakeQtFileDialogBackend()->Run(request);
    EXPECT_TRUE(sawBox);
    ASSERT_TRUE(answer.accepted);
    ASSERT_EQ(answer.files.size(), 1u);
    EXPECT_EQ(answer.files[0], (dir_ / "any.bmp").string());
    // Filter indexes count from 1, so the request's second filter, All Files, was selected and
    // came back unchanged.
    EXPECT_EQ(answer.filterIndex, 2);
    EXPECT_TRUE(answer.readOnlyChecked);
}

TEST_F(QtBackendsTest, FolderDialogRaisesTheNotificationsAndReturnsTheSelection) {
    struct Seen {
        int initialised = 0;
        std::string selected;
        std::string target;
    } seen;
    seen.target = (dir_ / "frames").string();
    BrowseInfo info;
    info.lpszTitle = "Choose Folder";
    info.ulFlags = BIF_STATUSTEXT | BIF_EDITBOX;
    info.pszDisplayName.assign(kMaxPath, '\0');
    // A lambda without captures is needed for the plain function pointer, so the test's state
    // travels as lParam and comes back as data.
    info.lParam = reinterpret_cast<intptr_t>(&seen);
    info.lpfn = [](FolderDialogWindow* hwnd, uint32_t msg, intptr_t lParam, intptr_t data) -> int32_t {
        auto* s = reinterpret_cast<Seen*>(data);
        if (msg == BFFM_INITIALIZED) {
            ++s->initialised;
            // The target string lives in the test's state, so the pointer is valid for the whole
            // call.
            SendMessage(hwnd, BFFM_SETSELECTION, 1, reinterpret_cast<intptr_t>(s->target.c_str()));
        }
        if (msg == BFFM_SELCHANGED) {
            s->selected = reinterpret_cast<const ItemIdList*>(lParam)->path;
            // Sends a message back from inside a notification, which the real dialog has to take
            // while it is still delivering one.
            SendMessage(hwnd, BFFM_SETSTATUSTEXT, 0, reinterpret_cast<intptr_t>(s->selected.c_str()));
        }
        return 0;
    };
    WhenModalShows([&](QWidget* modal) {
        bool titleShown = false;
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            titleShown = titleShown || label->text() == "Choose Folder";
        }
        EXPECT_TRUE(titleShown);
        // Clicking the button, and not calling accept, also tests that the dialog's OK button is
        // connected.
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // With null set, the call opens the Qt dialog whatever backend was set before.
    SetFolderDialogBackend(nullptr);
    const ItemIdPtr chosen = SHBrowseForFolder(info);
    EXPECT_EQ(seen.initialised, 1);
    EXPECT_EQ(seen.selected, seen.target);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, seen.target);
    // Going through c_str cuts the text at the first NUL; the buffer itself is kMaxPath characters
    // long and would not compare equal.
    EXPECT_EQ(std::string(info.pszDisplayName.c_str()), "frames");
}

// The colour dialog is rejected and the font dialog accepted unchanged. A rejected colour dialog
// must still return the custom colours, because callers get their table updated even after a
// cancel.
TEST_F(QtBackendsTest, ColourAndFontDialogsOpenAndCancel) {
    WhenModalShows([](QWidget* modal) {
        EXPECT_NE(qobject_cast<QColorDialog*>(modal), nullptr);
        qobject_cast<QDialog*>(modal)->reject();
    });
    ColorDialogRequest colour;
    // The red and blue parts differ, so a swap in the conversion to and from Qt's colours would
    // show in the value checked below.
    colour.customColors[4] = 0x00AA5511;
    const ColorDialogAnswer colourAnswer = MakeQtColorDialogBackend()->Run(colour);
    EXPECT_FALSE(colourAnswer.accepted);
    ASSERT_TRUE(colourAnswer.customColors);
    EXPECT_EQ(colourAnswer.customColors->at(4), 0x00AA5511u);

    WhenModalShows([](QWidget* modal) {
        EXPECT_NE(qobject_cast<QFontDialog*>(modal), nullptr);
        // The pointer is a plain QWidget, so accept is called by name, which saves a cast.
        QMetaObject::invokeMethod(modal, "accept");
    });
    FontDialogRequest font;
    font.face = "DejaVu Sans";
    font.pointSizeTenths = 120;
    font.weight = FW_BOLD;
    const FontDialogAnswer fontAnswer = MakeQtFontDialogBackend()->Run(font);
    EXPECT_TRUE(fontAnswer.accepted);
    // Nothing was changed in the dialog, so the size and weight have to survive the way into a Qt
    // font and back: 120 tenths are 12 points.
    EXPECT_EQ(fontAnswer.pointSizeTenths, 120);
    EXPECT_EQ(fontAnswer.weight, FW_BOLD);
}

TEST_F(QtBackendsTest, PrintDialogsWithoutAPrinterFailOrCancelCleanly) {
    PrintDialogRequest print;
    // Printing to a file is both hidden and disabled, so without a printer there is nothing to
    // print to and the call fails before a dialog opens.
    print.flags = PD_RETURNDC | PD_HIDEPRINTTOFILE | PD_DISABLEPRINTTOFILE;
    print.fromPage = 1;
    print.toPage = 0xFFFF;
    print.minPage = 1;
    print.maxPage = 0xFFFF;
    const PrintDialogAnswer refused = MakeQtPrintDialogBackend()->RunPrint(print);
    EXPECT_FALSE(refused.accepted);
    // With a printer installed the dialog opens instead; both are clean ends.
    if (refused.failure != 0) {
        EXPECT_EQ(refused.failure, uint32_t{PDERR_NODEFAULTPRN});
    }

    WhenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    print.flags = PD_RETURNDC;  // printing to a file is allowed: Qt's PDF writer is offered
    const PrintDialogAnswer cancelled = MakeQtPrintDialogBackend()->RunPrint(print);
    EXPECT_FALSE(cancelled.accepted);
    // No failure code: that is how a cancel differs from a missing printer, as both leave accepted
    // false.
    EXPECT_EQ(cancelled.failure, 0u);

    WhenModalShows([](QWidget* modal) { QMetaObject::invokeMethod(modal, "accept"); });
    PageSetupRequest setup;
    // The order is left, top, right, bottom. Left and right differ so that a mix-up between them
    // shows.
    setup.margins = {750, 500, 1500, 1000};
    const PageSetupAnswer answer = MakeQtPrintDialogBackend()->RunPageSetup(setup);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.margins.left, 750);
    EXPECT_EQ(answer.margins.right, 1500);
    // The paper depends on the system's default, so the test asks only for a positive width.
    EXPECT_GT(answer.paperWidth, 0);
}

}  // namespace
}  // namespace sw::ui
