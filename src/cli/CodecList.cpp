/*
 * Builds the codec listing as text. It walks the catalogue by its 1-based index, opens each
 * compressor through the compressor manager to ask which of two depths it takes, and joins the
 * answers with the catalogue's own name and description into one tab-separated line.
 */
#include "cli/CodecList.h"

#include "avi/FourCC.h"
#include "codecs/cVideoHandlers.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/Vcm.h"

namespace sw::cli {
namespace {

constexpr int32_t kProbeSide = 16;

// Whether the compressor takes plain frames of that depth, asked with a
// small frame of even sides that every compressor can take in size.
bool TakesDepth(int32_t fourCC, uint16_t bitsPerPixel) {
    const vcm::HIC hic =
        vcm::ICOpen(vcm::kTypeVideoCompressor, uint32_t(fourCC), vcm::ICMODE_COMPRESS);
    // A compressor that will not open counts as taking neither depth, so it is still listed, with
    // an empty depth column.
    if (!hic) return false;
    struct {
        vcm::BITMAPINFOHEADER header;
        // The colour table directly follows the header, so the whole struct can be passed as one
        // 8-bit format.
        vcm::RGBQUAD colours[256];
    } format{};
    format.header.biSize = sizeof format.header;
    format.header.biPlanes = 1;
    format.header.biBitCount = bitsPerPixel;
    format.header.biWidth = kProbeSide;
    format.header.biHeight = kProbeSide;
    // 256 bytes at 8 bits and 768 at 24; rows of 16 or 48 bytes are already multiples of four and
    // need no padding.
    format.header.biSizeImage = uint32_t(kProbeSide * kProbeSide * bitsPerPixel / 8);
    format.header.biClrUsed = bitsPerPixel == 8 ? 256 : 0;
    const uint32_t size = bitsPerPixel == 8 ? sizeof format : sizeof format.header;
    const bool takes = vcm::ICCompressQuery(hic, &format, size) == vcm::ICERR_OK;
    vcm::ICClose(hic);
    return takes;
}

std::string Depths(int32_t fourCC) {
    const bool eight = TakesDepth(fourCC, 8);
    const bool twentyFour = TakesDepth(fourCC, 24);
    return eight && twentyFour ? "8,24" : eight ? "8" : twentyFour ? "24" : "";
}

}  // namespace

std::string CodecListing(const cVideoHandlers& handlers) {
    std::string listing;
    for (int32_t i = 1; i <= handlers.HandlerCount(); ++i) {
        const auto handler = handlers.Handler(i);
        listing += avi::FourCCToString(handler->FourCC()) + '\t' + Depths(handler->FourCC()) +
                   '\t' + handler->Name() + '\t' + handler->Description() + '\n';
    }
    return listing;
}

}  // namespace sw::cli
