#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "movie/MovieWriter.h"
#include "platform/container/ContainerFile.h"
#include "platform/vcm/VcmTypes.h"
#include "quantise/Dithering.h"

namespace sw {

class cPalette;

namespace avi {
class FrameConverter;
}  // namespace avi

// A Matroska movie made by one of the AVI catalogue's compressors (MS Video
// 1, Cinepak, uncompressed DIB...): frames are turned as an AVI's are, the
// compressor makes the same packets it makes for an AVI, and Matroska holds
// them with the compressor's frame format. Repeats stretch the frame before
// instead of adding a sample.
class CatalogueMovie : public MovieWriter {
public:
    CatalogueMovie();
    ~CatalogueMovie() override;

    struct Settings {
        std::string filename;
        uint32_t fourCC = 0;        // an installed compressor's code
        int32_t bitsPerPixel = 24;  // 8 or 24
        int32_t frameDurationMs = 40;
        int32_t padToMultiple = 1;  // the compressor's size rule
        int32_t quality = 0;        // 1..10000 as compressors count it; 0 their default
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
    std::vector<uint8_t> FrameFormat() const;
    void OpenCompressor(const std::vector<uint8_t>& input);
    void Compress(cBmp& image);
    void WriteDone();
    void Release();

    Settings settings_;
    std::optional<avi::FrameRate> exactRate_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    size_t frameBytes_ = 0;
    bool uncompressed_ = false;   // DIB: rows turned top-down for Matroska
    std::vector<uint8_t> topDown_;
    std::unique_ptr<avi::FrameConverter> converter_;
    vcm::HIC compressor_{};
    std::deque<vcm::Packet> done_;
    std::deque<int64_t> frames_;  // the frame number of each packet still to come
    int64_t nextFrame_ = 0;
    std::unique_ptr<container::ContainerFile> file_;
};

}  // namespace sw
