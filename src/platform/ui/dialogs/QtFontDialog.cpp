#include <QFontDatabase>
#include <QFontDialog>
#include <algorithm>
#include <cstdlib>

#include "platform/ui/dialogs/FontDialog.h"

namespace sw::ui {
namespace {

// The family's style nearest to the weight and slant asked for; ties go to
// the shortest name, so "Book" wins over "Condensed". Without it the dialog
// may fall back to the first style in its list.
QString NearestStyle(const QString& family, int weight, bool italic) {
    QString best;
    int bestDistance = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) != italic) continue;
        const int distance = std::abs(QFontDatabase::weight(family, style) - weight);
        if (best.isEmpty() || distance < bestDistance ||
            (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

// Qt's weights run 100..900 like the platform's, so they pass unchanged.
QFont ToQFont(const FontDialogRequest& request) {
    QFont font(QString::fromStdString(request.face));
    const QString style = NearestStyle(font.family(), request.weight, request.italic);
    if (!style.isEmpty()) font.setStyleName(style);
    if (request.pointSizeTenths > 0) font.setPointSizeF(request.pointSizeTenths / 10.0);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(request.weight, 1, 1000)));
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    font.setStrikeOut(request.strikeOut);
    return font;
}

// Qt's font dialog offers no colour; the colour asked for comes back unchanged.
class QtFontDialogBackend : public FontDialogBackend {
public:
    FontDialogAnswer Run(const FontDialogRequest& request) override {
        QFontDialog dialog(ToQFont(request), request.owner);
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        dialog.setOption(QFontDialog::NoButtons, false);
        FontDialogAnswer answer;
        if (dialog.exec() != QDialog::Accepted) return answer;
        const QFont font = dialog.selectedFont();
        answer.accepted = true;
        answer.face = font.family().toStdString();
        answer.pointSizeTenths = static_cast<int32_t>(font.pointSizeF() * 10.0 + 0.5);
        answer.weight = font.weight();
        answer.italic = font.italic();
        answer.underline = font.underline();
        answer.strikeOut = font.strikeOut();
        answer.color = request.color;
        return answer;
    }
};

}  // namespace

std::shared_ptr<FontDialogBackend> MakeQtFontDialogBackend() {
    return std::make_shared<QtFontDialogBackend>();
}

}  // namespace sw::ui
