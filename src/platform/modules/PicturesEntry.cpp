#include "platform/modules/PictureModule.h"

// What the loader looks up in the picture readers' shared object.
extern "C" __attribute__((visibility("default"))) const sw::modules::PictureModule*
stillweave_picture_module() {
    return &sw::modules::PictureTable();
}
