#pragma once

#include "movie/MovieWriter.h"

namespace sw {

class cStillweave;

// Our own AVI writer behind the run's interface, unchanged: every call goes
// straight to it, so the file is byte for byte what it writes alone.
class AviMovie : public MovieWriter {
public:
    explicit AviMovie(cStillweave& writer) : writer_(writer) {}

    void SetExactFrameRate(const avi::FrameRate& rate) override;
    void StreamCreate(cBmp& firstImage) override;
    void StreamAdd(cBmp& image) override;
    void StreamRepeat() override;
    void StreamClose() override;
    void StreamDiscard() override;
    int32_t Width() const override;
    int32_t Height() const override;
    std::function<void(gdi::Picture&)> PictureMapping() override;

private:
    cStillweave& writer_;
};

}  // namespace sw
