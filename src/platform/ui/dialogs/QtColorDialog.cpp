#include <QColorDialog>

#include "platform/ui/dialogs/ColorDialog.h"

namespace sw::ui {
namespace {

QColor ToQColor(uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

uint32_t FromQColor(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

// Qt keeps one table of 16 custom colours for the process; it is loaded from
// the record before the dialog and read back after it.
class QtColorDialogBackend : public ColorDialogBackend {
public:
    ColorDialogAnswer Run(const ColorDialogRequest& request) override {
        for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, ToQColor(request.customColors[i]));
        QColorDialog dialog(ToQColor(request.initialColor), request.owner);
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        ColorDialogAnswer answer;
        answer.accepted = dialog.exec() == QDialog::Accepted;
        answer.color = FromQColor(dialog.selectedColor());
        CustomColors table{};
        for (int i = 0; i < 16; ++i) table[i] = FromQColor(QColorDialog::customColor(i));
        answer.customColors = table;
        return answer;
    }
};

}  // namespace

std::shared_ptr<ColorDialogBackend> MakeQtColorDialogBackend() {
    return std::make_shared<QtColorDialogBackend>();
}

}  // namespace sw::ui
