/*
 * Implements the compressor manager's calls over a table of open instances. ICOpen and ICLocate
 * choose an installed compressor and hand out a handle to a new instance; later calls look the
 * instance up again from that handle. A compression run goes from ICCompressBegin, which creates
 * the session, through ICCompress for each frame and ICCompressFinish for held packets, to
 * ICCompressEnd. Failures come back as an empty handle, 0 or an ICERR_ value, depending on the
 * call.
 */
#include "platform/vcm/Vcm.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/vcm/FourCCs.h"
#include "platform/vcm/HandleTable.h"
#include "platform/vcm/Installed.h"

namespace sw::vcm {
namespace {

// The state behind one handle. The compressor is borrowed and must outlive the instance. Whenever
// session is set, input is set too: ICCompress relies on this when it reads the frame size.
struct Instance {
    const Compressor* compressor = nullptr;
    uint32_t mode = 0;
    std::optional<InputFormat> input;
    std::unique_ptr<CompressorSession> session;
};

HandleTable<Instance>& Instances() {
    // Never destroyed: handles may be closed by objects destroyed at exit.
    static auto* table = new HandleTable<Instance>;
    return *table;
}

bool IsCompressorType(uint32_t fccType) {
    return fccType == 0 || FoldCase(fccType) == FoldCase(kTypeVideoCompressor);
}

// Clearing the whole field first leaves zeros after a short text; a longer one is cut at capacity.
void CopyText(const std::u16string& text, char16_t* field, size_t capacity) {
    std::fill(field, field + capacity, u'\0');
    std::copy_n(text.begin(), std::min(text.size(), capacity), field);
}

ICINFO InfoOf(const Compressor& compressor) {
    ICINFO info{};
    info.dwSize = sizeof info;
    info.fccType = kTypeVideoCompressor;
    info.fccHandler = compressor.Handler();
    info.dwFlags = compressor.Flags();
    info.dwVersionICM = 0x0104;
    CopyText(compressor.Name(), info.szName, std::size(info.szName));
    CopyText(compressor.Description(), info.szDescription, std::size(info.szDescription));
    CopyText(u"stillweave", info.szDriver, std::size(info.szDriver));
    return info;
}

HIC OpenInstance(const Compressor& compressor, uint32_t mode) {
    auto instance = std::make_shared<Instance>();
    instance->compressor = &compressor;
    instance->mode = mode;
    return HIC{Instances().Add(std::move(instance))};
}

// Gives null for an unknown handle and also for one opened in ICMODE_QUERY, so both end as
// ICERR_BADHANDLE in the compression calls. The shared pointer keeps the instance alive until the
// caller is done with it.
std::shared_ptr<Instance> CompressingInstance(HIC hic) {
    auto instance = Instances().Find(hic.value);
    return instance && instance->mode == ICMODE_COMPRESS ? instance : nullptr;
}

// Parsing comes first, so the header is copied only out of input that the parser took. The
// compressor then has its say on the header, and nothing is returned unless both agree.
std::optional<InputFormat> AcceptedInput(const Instance& instance, const void* input,
                                         uint32_t inputSize) {
    std::optional<InputFormat> parsed = ParseInputFormat(input, inputSize);
    if (!parsed) {
        return std::nullopt;
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, input, sizeof header);
    if (!instance.compressor->Accepts(header)) {
        return std::nullopt;
    }
    return parsed;
}

// Holds no state and forwards to the free functions, so its handles and theirs come from the same
// table and can be mixed.
class SystemManager : public CompressorManager {
public:
    int32_t Info(uint32_t fccType, uint32_t index, ICINFO* info) override {
        return ICInfo(fccType, index, info);
    }
    HIC Open(uint32_t fccType, uint32_t fccHandler, uint32_t mode) override {
        return ICOpen(fccType, fccHandler, mode);
    }
    int32_t GetInfo(HIC hic, ICINFO* info, uint32_t cb) override {
        return ICGetInfo(hic, info, cb);
    }
    HIC Locate(uint32_t fccType, uint32_t fccHandler, const BITMAPINFOHEADER* input,
               const BITMAPINFOHEADER* output, uint32_t mode) override {
        return ICLocate(fccType, fccHandler, input, output, mode);
    }
    int32_t Close(HIC hic) override { return ICClose(hic); }
    int32_t SizeMultiple(HIC hic) override { return ICGetSizeMultiple(hic); }
    int32_t DefaultQuality(HIC hic) override { return ICGetDefaultQuality(hic); }
};

}  // namespace

int32_t ICInfo(uint32_t fccType, uint32_t index, ICINFO* info) {
    const auto& compressors = InstalledCompressors();
    // Returning 0 at the first index past the end lets a caller enumerate by counting up from 0
    // until a call fails.
    if (info == nullptr || !IsCompressorType(fccType) || index >= compressors.size()) {
        return 0;
    }
    *info = InfoOf(*compressors[index]);
    return 1;
}

HIC ICOpen(uint32_t fccType, uint32_t fccHandler, uint32_t mode) {
    const Compressor* compressor = FindCompressor(fccHandler);
    if (compressor == nullptr || !IsCompressorType(fccType) ||
        (mode != ICMODE_QUERY && mode != ICMODE_COMPRESS)) {
        return HIC{};
    }
    return OpenInstance(*compressor, mode);
}

int32_t ICGetInfo(HIC hic, ICINFO* info, uint32_t cb) {
    const auto instance = Instances().Find(hic.value);
    if (!instance || info == nullptr) {
        return 0;
    }
    const ICINFO full = InfoOf(*instance->compressor);
    // A small cb yields just the leading bytes of the structure, while a large one is limited to
    // its real size. dwSize tells the full size even when the copy is cut short.
    const uint32_t copied = std::min<uint32_t>(cb, sizeof full);
    std::memcpy(info, &full, copied);
    return int32_t(copied);
}

HIC ICLocate(uint32_t fccType, uint32_t fccHandler, const BITMAPINFOHEADER* input,
             const BITMAPINFOHEADER*, uint32_t mode) {
    if (input == nullptr || mode != ICMODE_COMPRESS || !IsCompressorType(fccType)) {
        return HIC{};
    }
    // A named compressor is found without walking the others, so naming a
    // built-in one never opens the codec module.
    const Compressor* compressor =
        fccHandler != 0 ? FindCompressor(fccHandler)
                        : FirstInstalled([&](const Compressor& c) { return c.Accepts(*input); });
    // A compressor found by name has not been asked about the header yet; one found by the walk
    // has already passed this test.
    if (compressor == nullptr || !compressor->Accepts(*input)) {
        return HIC{};
    }
    return OpenInstance(*compressor, mode);
}

// Removing the entry drops the table's share of the instance. A session still open goes with the
// last share, so closing without ICCompressEnd is enough to release it.
int32_t ICClose(HIC hic) {
    return Instances().Remove(hic.value) ? ICERR_OK : ICERR_BADHANDLE;
}

int32_t ICCompressQuery(HIC hic, const void* input, uint32_t inputSize) {
    const auto instance = CompressingInstance(hic);
    if (!instance) {
        return ICERR_BADHANDLE;
    }
    return AcceptedInput(*instance, input, inputSize) ? ICERR_OK : ICERR_BADFORMAT;
}

int32_t ICCompressGetFormat(HIC hic, const void* input, uint32_t inputSize,
                            std::vector<uint8_t>* output) {
    const auto instance = CompressingInstance(hic);
    if (!instance || output == nullptr) {
        return ICERR_BADHANDLE;
    }
    const std::optional<InputFormat> accepted = AcceptedInput(*instance, input, inputSize);
    if (!accepted) {
        return ICERR_BADFORMAT;
    }
    *output = instance->compressor->OutputFormat(*accepted);
    // An empty format from the compressor counts as a refusal of the input.
    return output->empty() ? ICERR_BADFORMAT : ICERR_OK;
}

int32_t ICCompressBegin(HIC hic, const void* input, uint32_t inputSize,
                        const CompressSettings& settings) {
    const auto instance = CompressingInstance(hic);
    if (!instance) {
        return ICERR_BADHANDLE;
    }
    // The old session goes before the new input is examined. If this call then fails, no session
    // is left, and ICCompress answers ICERR_ERROR rather than carrying on with the earlier format.
    instance->session.reset();
    instance->input = AcceptedInput(*instance, input, inputSize);
    if (!instance->input) {
        return ICERR_BADFORMAT;
    }
    // The settings are passed on unresolved; RleCompressor, for one, replaces a zero key-frame
    // interval itself.
    instance->session = instance->compressor->Begin(*instance->input, settings);
    return instance->session ? ICERR_OK : ICERR_BADFORMAT;
}

int32_t ICCompress(HIC hic, const void* frame, size_t frameSize, bool forceKey,
                   std::deque<Packet>* done, std::shared_ptr<const void> keeper) {
    const auto instance = CompressingInstance(hic);
    if (!instance || done == nullptr) {
        return ICERR_BADHANDLE;
    }
    if (!instance->session) {
        return ICERR_ERROR;
    }
    // Only too few bytes are refused; a larger buffer is accepted and its size is not passed on to
    // the session.
    if (frame == nullptr || frameSize < instance->input->frameBytes) {
        return ICERR_BADSIZE;
    }
    const auto* bytes = static_cast<const uint8_t*>(frame);
    // With a keeper the session may go on reading the frame after this call returns, so ownership
    // is handed over along with the bytes. Without one, the bytes are only promised for the
    // duration of the call.
    const bool compressed =
        keeper ? instance->session->CompressKept(bytes, std::move(keeper), forceKey, *done)
               : instance->session->Compress(bytes, forceKey, *done);
    return compressed ? ICERR_OK : ICERR_INTERNAL;
}

int32_t ICCompressFinish(HIC hic, std::deque<Packet>* done) {
    const auto instance = CompressingInstance(hic);
    if (!instance || done == nullptr) {
        return ICERR_BADHANDLE;
    }
    if (!instance->session) {
        return ICERR_ERROR;
    }
    // The session stays in place afterwards; ICCompressEnd, another ICCompressBegin or closing the
    // handle removes it.
    return instance->session->Finish(*done) ? ICERR_OK : ICERR_INTERNAL;
}

// Succeeds even when no run was begun, so it may be repeated. It has nowhere to deliver packets:
// call ICCompressFinish first, or those still held by the session are lost.
int32_t ICCompressEnd(HIC hic) {
    const auto instance = CompressingInstance(hic);
    if (!instance) {
        return ICERR_BADHANDLE;
    }
    instance->session.reset();
    instance->input.reset();
    return ICERR_OK;
}

// This and the two queries below look the handle up directly, so they also work in ICMODE_QUERY. A
// result of 0 here can mean a bad handle as well as a compressor without a quality setting.
int32_t ICGetDefaultQuality(HIC hic) {
    const auto instance = Instances().Find(hic.value);
    return instance ? instance->compressor->DefaultQuality() : 0;
}

int32_t ICGetSizeMultiple(HIC hic) {
    const auto instance = Instances().Find(hic.value);
    return instance ? instance->compressor->SizeMultiple() : 0;
}

int32_t ICGetDefaultKeyFrameRate(HIC hic) {
    const auto instance = Instances().Find(hic.value);
    return instance ? instance->compressor->DefaultKeyFrameRate() : 0;
}

CompressorManager& SystemCompressorManager() {
    static SystemManager manager;
    return manager;
}

}  // namespace sw::vcm
