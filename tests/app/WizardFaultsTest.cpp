#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <filesystem>

#include "WizardFixture.h"
#include "gdi/cBmp.h"

namespace sw::test {
namespace {

using WizardFaults = WizardTest;

// Escape closes what is open on top and nothing under it: an open drop-down
// list closes alone, the window and what was entered stay.
TEST_F(WizardFaults, EscapeInAnOpenListClosesOnlyTheList) {
    GoToPage(1);
    ui::DropDownList* lists[] = {form_->cboHandler, form_->cboBitsPerPixel, form_->cboPalette,
                                 form_->cboImageSource};
    for (ui::DropDownList* list : lists) {
        if (list == form_->cboImageSource) ClickNext();
        SCOPED_TRACE(list->objectName().toStdString());
        const int chosen = list->ListIndex();
        list->setFocus();
        list->showPopup();
        QWidget* popup = list->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, 2000));
        QTest::keyClick(form_->windowHandle(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(form_->isVisible());
        EXPECT_EQ(form_->CurrentPage(), list == form_->cboImageSource ? 2 : 1);
        EXPECT_EQ(list->ListIndex(), chosen);
    }
    // With nothing open, Escape still presses Cancel.
    QTest::keyClick(form_->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(form_->isVisible());
}

// A dialog over the window (as the platform's dialogs stand) takes Escape for
// itself and closes alone.
TEST_F(WizardFaults, EscapeInADialogClosesOnlyTheDialog) {
    QDialog dialog(form_.get());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 2000));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(form_->isVisible());
}

}  // namespace
}  // namespace sw::test
