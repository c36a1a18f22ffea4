#include "app/mMain.h"

#include <QApplication>

#include "app/frmStillweave.h"

namespace sw {

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Stillweave");
    QApplication::setStyle("Fusion");
    auto* window = new frmStillweave;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}

}  // namespace sw
