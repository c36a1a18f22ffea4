#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "movie/MovieWriter.h"
#include "platform/container/ContainerFile.h"
#include "quantise/Dithering.h"

namespace sw {

class cPalette;

namespace avi {
class FrameConverter;
}  // namespace avi

// A movie in one of libavformat's containers (MP4, Matroska, WebM, GIF,
// APNG, WebP). Frames go through the AVI writer's own frame converter, so
// pictures of another size sit at the top left and 8-bit (GIF) frames take
// the palette, dithered or not, exactly as in an AVI; odd sides of 4:2:0
// codecs get a black column or row.
class ContainerMovie : public MovieWriter {
public:
    ContainerMovie();
    ~ContainerMovie() override;

    struct Settings {
        std::string filename;
        container::Format format = container::Format::Mp4;
        std::string codec;            // a codec the format takes
        int32_t frameDurationMs = 40;
        std::optional<int> quality;   // 1..100
        int loop = 0;
        // 8-bit frames (GIF): the palette and how pixels take it.
        std::shared_ptr<cPalette> palette;
        quantise::Dithering dithering = quantise::Dithering::None;
    };
    void Configure(Settings settings) { settings_ = std::move(settings); }
    const Settings& Configuration() const { return settings_; }

    void SetExactFrameRate(const avi::FrameRate& rate) override { exactRate_ = rate; }
    void StreamCreate(cBmp& firstImage) override;
    void StreamAdd(cBmp& image) override;
    void StreamRepeat() override;
    void StreamClose() override;
    void StreamDiscard() override;
    int32_t Width() const override { return width_; }
    int32_t Height() const override { return height_; }
    std::function<void(gdi::Picture&)> PictureMapping() override;

private:
    void WriteImage(cBmp& image);

    Settings settings_;
    std::optional<avi::FrameRate> exactRate_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t depth_ = 24;
    int32_t stride_ = 0;
    std::unique_ptr<avi::FrameConverter> converter_;
    std::vector<uint32_t> colours_;  // 0x00RRGGBB, 256 of them
    // Made when the stream is created: the codec module is opened only for
    // a movie that is written.
    std::unique_ptr<container::ContainerFile> file_;
};

}  // namespace sw
