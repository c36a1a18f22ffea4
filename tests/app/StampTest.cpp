#include <QImage>
#include <filesystem>

#include "Command.h"
#include "WizardFixture.h"
#include "app/framing/FramingOptions.h"
#include "app/framing/StampDialog.h"
#include "app/frmStillweave.h"
#include "stamp/Words.h"

namespace sw::test {
namespace {

class StampTest : public WizardTest {
protected:
    // The movie of the wizard's directory at 24 bits uncompressed, with
    // Stamp... answered by `stamps`.
    DecodedMovie WizardMovie(const stamp::Settings& stamps) {
        form_->cboBitsPerPixel->SetListIndex(1);
        form_->cboHandler->SetListIndex(form_->cboHandler->ListCount() - 1);  // DIB
        GoToPage(2);
        UseDirectory(3, 96, 54);
        stampDialogs_.dialogs().answers.push_back(stamps);
        form_->cmdStamp->click();
        ClickNext();
        EXPECT_EQ(form_->CurrentPage(), 3);
        Messages().clear();
        form_->cmdCreate->click();
        EXPECT_EQ(Messages().size(), 1u);
        return DecodeWithFfmpeg(folder_ / "out.avi");
    }

    // The command line's movie of the same pictures with the same stamps.
    DecodedMovie CommandLineMovie(const stamp::Settings& stamps) {
        std::string command = "'" STILLWEAVE_CLI "' -y -q --bpp 24 --codec 'DIB ' --dir '" + (folder_ / "images") + "'";
        for (const std::string& argument : stamp::CommandLineArguments(stamps)) command += " '" + argument + "'";
        command += " '" + (folder_ / "cli.avi") + "' 2>&1";
        const testing::CommandResult run = testing::RunCommand(command);
        EXPECT_EQ(run.status, 0) << run.out;
        return DecodeWithFfmpeg(folder_ / "cli.avi");
    }

    StampDialogScope stampDialogs_;
};

// Stamp... chosen in the wizard draws what the command line draws with the
// same choices: the run goes through the same stamps, frame for frame.
TEST_F(StampTest, TheWizardsStampsAreTheCommandLines) {
    const std::string mark = folder_ / "mark.png";
    QImage logo(20, 10, QImage::Format_ARGB32);
    logo.fill(QColor(255, 255, 0, 160));
    ASSERT_TRUE(logo.save(QString::fromStdString(mark)));
    stamp::Settings stamps;
    stamps.text = stamp::TextStamp{stamp::What::Frame, "", stamp::kDefaultTimeFormat, stamp::Corner::TopLeft, 0.2};
    stamps.watermark = stamp::Watermark{mark, 0.6, stamp::Corner::BottomLeft};
    const DecodedMovie wizard = WizardMovie(stamps);
    EXPECT_EQ(form_->cmdStamp->toolTip().toStdString(), "Frame number + mark.png");
    const std::string summary = form_->lblSummary->Caption();
    EXPECT_NE(summary.find("\nStamp: Frame number, top left; watermark mark.png, 60%, bottom left"), std::string::npos)
        << summary;
    const DecodedMovie plain = CommandLineMovie({});
    const DecodedMovie commandLine = CommandLineMovie(stamps);
    ASSERT_EQ(wizard.frames.size(), 3u);
    ASSERT_EQ(commandLine.frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(wizard.frames[i] == commandLine.frames[i]) << "frame " << i + 1;
        EXPECT_FALSE(wizard.frames[i] == plain.frames[i]) << "frame " << i + 1 << " is not stamped";
    }
}

// Cancel keeps what was chosen; the dialog is shown what was chosen before.
TEST_F(StampTest, CancelKeepsTheStamps) {
    stamp::Settings chosen;
    chosen.text = stamp::TextStamp{stamp::What::Text, "North", "%H:%M", stamp::Corner::TopRight, 0.1};
    stampDialogs_.dialogs().answers = {chosen, std::nullopt};
    form_->cmdStamp->click();
    form_->cmdStamp->click();
    EXPECT_EQ(form_->Framing().Stamps(), chosen);
    ASSERT_EQ(stampDialogs_.dialogs().shown.size(), 2u);
    EXPECT_FALSE(stampDialogs_.dialogs().shown[0].Any());
    EXPECT_EQ(stampDialogs_.dialogs().shown[1], chosen);
    EXPECT_EQ(form_->cmdStamp->toolTip().toStdString(), "\"North\"");
}

// OK in the dialog refuses what cannot be drawn, saying what to change, and
// stays open; what can be drawn comes back as it was shown.
TEST_F(StampTest, TheDialogRefusesWhatCannotBeDrawn) {
    const struct {
        const char* label;
        stamp::Settings shown;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {"a text of none", {stamp::TextStamp{stamp::What::Text, ""}, std::nullopt}, "Type the text the stamp shows."},
        {"an unknown conversion", {stamp::TextStamp{stamp::What::Taken, "", "%Y %Q"}, std::nullopt},
         "The time format \"%Y %Q\" cannot be used: write it with %Y %y %m %d %e %H %I %M %S %p %b %B %a %A %j %F "
         "%T %R %% only."},
        {"a watermark that is no picture", {std::nullopt, stamp::Watermark{"/nonexistent/mark.png"}},
         "The watermark \"/nonexistent/mark.png\" cannot be read as a picture. Choose a PNG, JPEG or other "
         "picture file."},
        {"a time stamp", {stamp::TextStamp{stamp::What::Modified, "", "%d.%m.%Y", stamp::Corner::BottomLeft, 0.125},
                          std::nullopt}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Messages().clear();
        StampDialog dialog(form_.get(), c.shown);
        dialog.accept();
        if (c.refusal) {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text, c.refusal);
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.Chosen(), c.shown);
        }
    }
}

}  // namespace
}  // namespace sw::test
