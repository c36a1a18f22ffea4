/*
 * Forwards each MovieWriter call, one for one, to the cStillweave writer held by reference. No
 * state is kept here, so the order of calls and what they raise are the writer's own, and that
 * writer must outlive this object.
 */
#include "movie/AviMovie.h"

#include "avi/cStillweave.h"

namespace sw {

void AviMovie::SetExactFrameRate(const avi::FrameRate& rate) {
    writer_.SetExactFrameRate(rate);
}

void AviMovie::StreamCreate(cBmp& firstImage) {
    writer_.StreamCreate(firstImage);
}

void AviMovie::StreamAdd(cBmp& image) {
    writer_.StreamAdd(image);
}

void AviMovie::StreamRepeat() {
    writer_.StreamRepeat();
}

void AviMovie::StreamClose() {
    writer_.StreamClose();
}

void AviMovie::StreamDiscard() {
    writer_.StreamDiscard();
}

int32_t AviMovie::Width() const {
    return writer_.Width();
}

int32_t AviMovie::Height() const {
    return writer_.Height();
}

std::function<void(gdi::Picture&)> AviMovie::PictureMapping() {
    return writer_.PictureMapping();
}

}  // namespace sw
