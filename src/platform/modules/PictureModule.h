#pragma once

// The picture readers' module: every picture form but BMP (Qt's image
// reader, libheif, libraw, exiv2, our TGA and PNM decoders) and the stamps
// drawn with Qt's painter. The command line opens it as a shared object for
// the first picture or stamp that needs it, so a run of BMP pictures never
// loads Qt; the wizard and the tests link it in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/pictures/Picture.h"
#include "stamp/Stamps.h"

namespace sw::modules {

struct PictureModule {
    // Changes whenever this table's layout or meaning does.
    static constexpr uint32_t kLayout = 1;
    uint32_t layout = kLayout;
    gdi::Picture (*readPicture)(const std::string& path, gdi::LoadFailure* why,
                                const pictures::SizeNeeded& needed) = nullptr;
    bool (*statesLongerSideThanMovies)(const std::string& path) = nullptr;
    std::optional<int64_t> (*readCaptureTime)(const std::string& path) = nullptr;
    void (*setRawHalfSize)(bool half) = nullptr;
    std::shared_ptr<stamp::Stamps> (*makeFrameStamps)(const stamp::Settings& settings) = nullptr;
};

// The module, opened on first use; see Codecs() for a module that cannot be.
// Qt takes the first thread that uses it for its main thread, so a program
// that loads the module opens it on its main thread before any loader
// thread reads a picture (pictures::PrepareReaders).
const PictureModule& Pictures();

// The table as the module's own code fills it.
const PictureModule& PictureTable();

}  // namespace sw::modules
