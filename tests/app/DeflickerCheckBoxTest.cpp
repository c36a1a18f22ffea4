#include <QCheckBox>
#include <cmath>
#include <filesystem>

#include "WizardFixture.h"
#include "app/frmStillweave.h"

namespace sw::test {
namespace {

using DeflickerCheckBox = WizardTest;

// The mean change of the frames' mean green from one frame to the next.
double MeanStep(const DecodedMovie& movie) {
    std::vector<double> means;
    for (const auto& frame : movie.frames) {
        double sum = 0;
        for (const Rgb& pixel : frame) sum += pixel.g;
        means.push_back(sum / double(frame.size()));
    }
    double steps = 0;
    for (size_t i = 1; i < means.size(); ++i) steps += std::abs(means[i] - means[i - 1]);
    return means.size() > 1 ? steps / double(means.size() - 1) : 0;
}

// Page 2's Deflicker box gives the run what --deflicker gives the command
// line: pictures alternately brighter and darker come out even.
TEST_F(DeflickerCheckBox, TickedTheRunEvensOutTheBrightness) {
    const std::filesystem::path images = folder_.path() / "flicker";
    std::filesystem::create_directories(images);
    for (int i = 0; i < 12; ++i) {
        const int level = i % 2 ? 140 : 110;
        WriteBmp24(images / ("f" + std::to_string(10 + i) + ".bmp"), 16, 12, [level](int x, int) {
            return Rgb{uint8_t(level), uint8_t(level - 20 + x), uint8_t(level / 2)};
        });
    }
    double steps[2] = {};
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "not ticked");
        TearDown();
        SetUp();
        std::filesystem::remove(folder_ / "out.avi");  // no question about replacing it
        form_->cboBitsPerPixel->SetListIndex(1);  // 24 bits, uncompressed: the colours as written
        form_->cboHandler->SetListIndex(form_->cboHandler->ListCount() - 1);
        GoToPage(2);
        form_->txtDirectory->SetText(images.string());
        int enter = 13;
        form_->txtDirectory->KeyPress(enter);
        form_->chkDeflicker->setChecked(ticked);
        ClickNext();
        ASSERT_EQ(form_->CurrentPage(), 3);
        Messages().clear();
        form_->cmdCreate->click();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, "AVI created successfully.");
        const DecodedMovie movie = DecodeWithFfmpeg(folder_ / "out.avi");
        ASSERT_EQ(movie.frames.size(), 12u);
        steps[ticked] = MeanStep(movie);
    }
    EXPECT_GT(steps[0], 20);
    EXPECT_LT(steps[1], 0.2 * steps[0]) << "from " << steps[0] << " to " << steps[1];
}

}  // namespace
}  // namespace sw::test
