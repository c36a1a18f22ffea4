/*
 * Builds the list of compressors once, during construction, and then answers questions about them.
 * Lookups by position or code read only that list, while the suggestion, size rule, quality and
 * depth check go back to the manager with a fresh handle each time. A handle from Open or Locate
 * is closed in the method that got it, after its last use there. Codes are held as signed 32-bit
 * values and cast to unsigned where the manager takes them.
 */
#include "codecs/cVideoHandlers.h"

#include <algorithm>

#include <iterator>

#include "avi/FourCC.h"
#include "codecs/Utf16Field.h"
#include "platform/runtime/RuntimeErrors.h"

namespace sw {
namespace {

const uint32_t kCompressorType = avi::MakeFourCC('v', 'i', 'd', 'c');

}  // namespace

// Keeps only a reference, so the manager must outlive the catalogue: the query methods go on
// calling it after loading.
cVideoHandlers::cVideoHandlers(vcm::CompressorManager& manager) : manager_(manager) {
    LoadHandlers();
}

// Walks the manager's list until an index it does not know; a compressor that
// will not open is left out without ending the walk.
void cVideoHandlers::LoadHandlers() {
    for (uint32_t index = 0;; ++index) {
        vcm::ICINFO info{};
        if (manager_.Info(kCompressorType, index, &info) == 0) {
            return;
        }
        const vcm::HIC hic = manager_.Open(info.fccType, info.fccHandler, vcm::ICMODE_QUERY);
        if (!hic) {
            continue;
        }
        // Open needs the type and code of the list entry, so this overwrite has to come after it.
        manager_.GetInfo(hic, &info, sizeof info);
        auto handler = std::make_shared<cVideoHandler>();
        handler->InitHandler(Utf16FieldToUtf8(info.szName, std::size(info.szName)),
                             Utf16FieldToUtf8(info.szDescription, std::size(info.szDescription)),
                             int32_t(info.fccHandler));
        handlers_.push_back(std::move(handler));
        manager_.Close(hic);
    }
}

std::shared_ptr<cVideoHandler> cVideoHandlers::Handler(int32_t Index) const {
    // Index is 1-based: 1 reads element 0, and 0 is refused before the subtraction below.
    if (Index < 1 || Index > HandlerCount()) {
        rt::Raise(rt::kSubscriptOutOfRange);
    }
    return handlers_[size_t(Index - 1)];
}

int32_t cVideoHandlers::IndexForFourCC(int32_t lFourCC) const {
    // The scan does not stop at a match, so a code at positions 2 and 5 gives 5. Positions start
    // at 1, which leaves 0 free to mean no match.
    int32_t found = 0;
    for (int32_t i = 1; i <= HandlerCount(); ++i) {
        if (handlers_[size_t(i - 1)]->FourCC() == lFourCC) {
            found = i;
        }
    }
    return found;
}

// Describes a frame by its depth alone and lets Locate pick: handler code 0 names no preference,
// and the null output leaves the compressed format open. Passing 16 or 32 asks the same question
// as 24.
int32_t cVideoHandlers::SuggestedVideoHandlerFourCC(int32_t bitsPerPixel) const {
    vcm::BITMAPINFOHEADER input{};
    input.biSize = sizeof input;
    input.biPlanes = 1;
    if (bitsPerPixel == 8) {
        input.biBitCount = 8;
        // 8-bit pixels are palette indexes, so the header declares a full table of 256 colours.
        input.biClrUsed = 256;
        input.biClrImportant = 256;
    } else {
        input.biBitCount = 24;
    }
    const vcm::HIC hic =
        manager_.Locate(kCompressorType, 0, &input, nullptr, vcm::ICMODE_COMPRESS);
    if (!hic) {
        return 0;
    }
    vcm::ICINFO info{};
    // Locate hands back an open compressor, so its code has to be read before Close.
    manager_.GetInfo(hic, &info, sizeof info);
    manager_.Close(hic);
    return int32_t(info.fccHandler);
}

int32_t cVideoHandlers::SizeMultiple(int32_t lFourCC) const {
    const vcm::HIC hic = manager_.Open(kCompressorType, uint32_t(lFourCC), vcm::ICMODE_QUERY);
    if (!hic) return 1;
    const int32_t multiple = manager_.SizeMultiple(hic);
    manager_.Close(hic);
    // A reported multiple of 0 or less becomes 1, so callers can divide by the result.
    return multiple > 0 ? multiple : 1;
}

int32_t cVideoHandlers::DefaultQuality(int32_t lFourCC) const {
    const vcm::HIC hic = manager_.Open(kCompressorType, uint32_t(lFourCC), vcm::ICMODE_QUERY);
    if (!hic) return 0;
    vcm::ICINFO info{};
    const bool takes = manager_.GetInfo(hic, &info, sizeof info) > 0 && (info.dwFlags & vcm::VIDCF_QUALITY) != 0;
    const int32_t quality = takes ? manager_.DefaultQuality(hic) : 0;
    manager_.Close(hic);
    // The manager's scale runs to 10000, so this rounds to the nearest hundred: 7550 gives 76. A
    // small positive value such as 30 would round to 0, which stands for no quality at all, so the
    // clamp lifts it to 1.
    return quality > 0 ? std::clamp((quality + 50) / 100, 1, 100) : 0;
}

bool cVideoHandlers::TakesDepth(int32_t lFourCC, int32_t bitsPerPixel) const {
    // No frame size: the question is about the depth alone, as for the
    // suggestion, so no encoder needs opening.
    vcm::BITMAPINFOHEADER input{};
    input.biSize = sizeof input;
    input.biPlanes = 1;
    input.biBitCount = uint16_t(bitsPerPixel);
    if (bitsPerPixel == 8) {
        input.biClrUsed = 256;
        input.biClrImportant = 256;
    }
    // Getting a handle at all is the answer; nothing more is asked of it before it is closed.
    const vcm::HIC hic =
        manager_.Locate(kCompressorType, uint32_t(lFourCC), &input, nullptr, vcm::ICMODE_COMPRESS);
    if (!hic) {
        return false;
    }
    manager_.Close(hic);
    return true;
}

std::string cVideoHandlers::FourCCToString(int32_t lFourCC) const {
    return avi::FourCCToString(lFourCC);
}

int32_t cVideoHandlers::FourCCFromString(std::string_view sString) const {
    return avi::FourCCFromString(sString);
}

}  // namespace sw
