// The picture readers' and stamps' functions that the program's own code calls, for a
// program that opens the readers' module instead of linking it: each hands
// the call to the module, opened on first use. The module's own copies of
// these names bind inside it (-Bsymbolic-functions).

#include <atomic>

#include "platform/gdi/BmpSize.h"
#include "platform/modules/ModuleLoader.h"
#include "platform/modules/PictureModule.h"
#include "platform/pictures/CaptureTime.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/pictures/SideLimit.h"
#include "platform/pictures/PrepareReaders.h"

namespace sw::modules {
namespace {

std::atomic<bool>& RawHalfSize() {
    static std::atomic<bool> half{false};
    return half;
}

std::atomic<const PictureModule*>& Opened() {
    static std::atomic<const PictureModule*> opened{nullptr};
    return opened;
}

}  // namespace

const PictureModule& Pictures() {
    static const PictureModule& module = [] () -> const PictureModule& {
        const auto& loaded =
            LoadModule<PictureModule>("stillweave-pictures.so", "stillweave_picture_module");
        loaded.setRawHalfSize(RawHalfSize().load());
        Opened().store(&loaded);
        return loaded;
    }();
    return module;
}

}  // namespace sw::modules

namespace sw::pictures {

gdi::Picture ReadPicture(const std::string& path, gdi::LoadFailure* why, const SizeNeeded& needed) {
    return modules::Pictures().readPicture(path, why, needed);
}

bool StatesLongerSideThanMovies(const std::string& path) {
    // A BMP's header is read by the drawing layer: a run of BMPs needs no module.
    if (ReadByDrawingLayer(path)) {
        const auto size = gdi::ReadBmpSize(path);
        return size && (size->width > gdi::kMaxMovieSide || size->height > gdi::kMaxMovieSide);
    }
    return modules::Pictures().statesLongerSideThanMovies(path);
}

std::optional<int64_t> ReadCaptureTime(const std::string& path) {
    return modules::Pictures().readCaptureTime(path);
}

void SetRawHalfSize(bool half) {
    // Kept until the module is opened; handed on at once when it is.
    modules::RawHalfSize().store(half);
    if (const modules::PictureModule* module = modules::Opened().load()) module->setRawHalfSize(half);
}

}  // namespace sw::pictures

namespace sw::stamp {

std::shared_ptr<Stamps> MakeFrameStamps(const Settings& settings) {
    return modules::Pictures().makeFrameStamps(settings);
}

}  // namespace sw::stamp
