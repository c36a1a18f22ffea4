/*
 * Looks for an executable stillweave-cli beside this program at each call, falling back to the
 * build's path.
 */
#include "app/preview/PreviewJob.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace sw {

QString PreviewWriter() {
    const QString beside = QCoreApplication::applicationDirPath() + "/stillweave-cli";
    if (QFileInfo(beside).isExecutable()) return beside;
    return STILLWEAVE_BUILT_CLI;
}

}  // namespace sw
