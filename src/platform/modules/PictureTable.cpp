/*
 * Fills one static table with the picture and stamp functions; the initialisers are positional, so
 * they must keep the order of PictureModule's fields.
 */
#include "platform/modules/PictureModule.h"

#include "platform/pictures/CaptureTime.h"
#include "platform/pictures/PictureSize.h"

namespace sw::modules {

const PictureModule& PictureTable() {
    static const PictureModule table{PictureModule::kLayout, pictures::ReadPicture,
                                     pictures::StatesLongerSideThanMovies,
                                     pictures::ReadCaptureTime, pictures::SetRawHalfSize,
                                     stamp::MakeFrameStamps};
    return table;
}

}  // namespace sw::modules
