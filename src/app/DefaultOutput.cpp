/*
 * The overload without arguments looks up this user's folders and passes them to the other, which
 * probes the disk and creates nothing.
 */
#include "app/DefaultOutput.h"

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

#include "platform/runtime/Paths.h"

namespace sw {
namespace {

bool IsWritableFolder(const std::string& path) {
    // Adding a file to a folder takes both permissions, write and search.
    return rt::DirectoryExists(path) && access(path.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string DefaultOutputFile(const std::string& appPath, const std::string& videosFolder,
                              const std::string& homeFolder) {
    const std::string besideProgram = appPath + "/Images";
    if (IsWritableFolder(besideProgram)) return besideProgram + "/Orvalis.AVI";
    // Qt returns an empty videosFolder when it cannot determine the location; homeFolder then
    // takes its place.
    const std::string folder =
        !videosFolder.empty() && rt::DirectoryExists(videosFolder) ? videosFolder : homeFolder;
    return rt::WithTrailingSlash(folder) + "Orvalis.AVI";
}

std::string DefaultOutputFile() {
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    return DefaultOutputFile(rt::AppPath(), videos.toStdString(), QDir::homePath().toStdString());
}

}  // namespace sw
