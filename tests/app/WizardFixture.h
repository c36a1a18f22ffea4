#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "QtTestSupport.h"
#include "TestFiles.h"
#include "app/frmStillweave.h"
#include "ScriptedDialogs.h"

namespace sw::test {

// A wizard window on the offscreen screen, its dialogs and message boxes
// answered by scripts.
class WizardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Presses Next (or Back) as a person would, with a click.
    void ClickNext();
    void ClickBack();
    // Page 2 with a directory of `count` images of w x h, typed and taken up.
    void UseDirectory(int count, int width, int height);
    // Whether the source bitmap holds a directory's preview (the box's size)
    // rather than a strip.
    bool HoldsDirectoryPreview();
    // Walks from page 0 to `page` with valid settings.
    void GoToPage(int page);

    std::vector<ShownMessage>& Messages() { return boxes_.boxes().shown; }

    ui::ScriptedDialogs dialogs_;
    MessageBoxScope boxes_;
    FramingDialogScope framingDialogs_;
    TempFolder folder_;
    std::unique_ptr<frmStillweave> form_;
};

// Where the middle of cell i of the palette preview is, in pixels, for a
// palette of `count` colours: 16 square cells a row across the box (rows that
// share its height when square ones would not fit), standing in its middle.
QPoint PaletteCellCentre(const frmStillweave& form, int i, int count);
// The colour there for the writer's palette.
QColor PaletteCell(frmStillweave& form, int i);

// A distinct colour for each pixel of each frame, so any swap shows.
Rgb PatternPixel(int frame, int x, int y);

}  // namespace sw::test
