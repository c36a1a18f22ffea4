/*
 * Writes AVI files through a handle-based set of calls laid over AviMuxer. Two tables map handle
 * numbers to reference-counted objects: a file, its own stream, and an optional compressing stream
 * on top, each stream holding a reference on what lies below it, so the last release completes or
 * abandons the file. A frame written to a compressing stream goes to the compressor, and its
 * packets are matched in order with a queue of sample numbers before they reach the muxer;
 * uncompressed frames go straight there. A compressing stream needs its format set before the
 * first write.
 */
#include "platform/avifile/AviFile.h"

#include <deque>
#include <memory>
#include <optional>

#include "platform/avifile/AviMuxer.h"
#include "platform/vcm/FourCCs.h"
#include "platform/vcm/HandleTable.h"
#include "platform/vcm/InputFormat.h"
#include "platform/vcm/Vcm.h"

namespace sw::avifile {
namespace {

struct FileObject {
    AviMuxer muxer;
    uint32_t handle = 0;
    int32_t references = 1;
    bool abandoned = false;  // the last release removes the file
};

// A stream is either the file's own stream (file set) or a compressing stream
// over another stream (source set).
struct StreamObject {
    uint32_t handle = 0;
    int32_t references = 1;
    std::shared_ptr<FileObject> file;
    std::shared_ptr<StreamObject> source;
    vcm::HIC compressor;
    bool passThrough = false;  // uncompressed: frames go on as they are
    vcm::CompressSettings settings;
    // Set together with begun, so a write may read it once begun is true.
    std::optional<vcm::InputFormat> input;
    bool begun = false;
    int64_t framesCompressed = 0;
    // Packets the compressor has finished and the samples they belong to, in
    // order: a compressor on several cores finishes a frame some frames later.
    std::deque<vcm::Packet> done;
    // One entry for each frame handed to the compressor and not yet written, or for each empty
    // sample waiting among them.
    std::deque<int32_t> samples;
};

vcm::HandleTable<FileObject>& Files() {
    // Never destroyed: a writer destroyed at exit still releases its file.
    static auto* table = new vcm::HandleTable<FileObject>;
    return *table;
}

vcm::HandleTable<StreamObject>& Streams() {
    static auto* table = new vcm::HandleTable<StreamObject>;
    return *table;
}

// Drops one reference; the last one completes the file.
int32_t ReleaseFileObject(FileObject& file) {
    if (--file.references > 0) {
        return file.references;
    }
    // Holds what the table gives back until the end, as file is still used after its handle is
    // gone.
    const auto held = Files().Remove(file.handle);
    if (file.abandoned) {
        file.muxer.Abandon();
        return 0;
    }
    const int32_t status = file.muxer.Complete();
    // A positive status is turned into 0, since a positive result means references that remain.
    return status < 0 ? status : 0;
}

AviMuxer& MuxerOf(StreamObject& stream) {
    StreamObject* own = &stream;
    // Only the file's own stream has file set. AVIMakeCompressedStream refuses a source that is
    // itself compressing, so this takes one step at most.
    while (own->source) {
        own = own->source.get();
    }
    return own->file->muxer;
}

// An empty sample waiting in line behind packets still to come is kept as
// -(sample + 1).
int32_t EmptyMark(int64_t sample) {
    // Sample 0 becomes -1 and sample 5 becomes -6; the extra one keeps an empty sample 0 apart
    // from an ordinary 0, and INT32_MAX still fits as INT32_MIN.
    return int32_t(-sample - 1);
}

int64_t SampleOf(int32_t entry) {
    return entry < 0 ? -int64_t(entry) - 1 : entry;
}

// Writes the empty samples at the front of the line.
int32_t WriteEmpties(StreamObject& stream) {
    while (!stream.samples.empty() && stream.samples.front() < 0) {
        const int32_t status =
            MuxerOf(stream).WriteSample(int32_t(SampleOf(stream.samples.front())), nullptr, 0, false);
        stream.samples.pop_front();
        if (status < 0) return status;
    }
    return AVIERR_OK;
}

// Writes the finished packets as their samples, and the empty samples
// between them, in order; the last packet's size.
int32_t WriteDone(StreamObject& stream, int32_t* bytesWritten) {
    for (int32_t empties = WriteEmpties(stream);; empties = WriteEmpties(stream)) {
        if (empties < 0) return empties;
        // With samples 4, -6, 6 and one packet done, the packet goes out as 4, then empty sample
        // 5, and 6 waits for its packet.
        if (stream.done.empty() || stream.samples.empty()) break;
        const vcm::Packet& packet = stream.done.front();
        *bytesWritten = int32_t(packet.data.size());
        const int32_t status = MuxerOf(stream).WriteSample(stream.samples.front(), packet.data.data(),
                                                           packet.data.size(), packet.key);
        // The packet and its number leave together before the status is looked at, so a failed
        // write cannot shift later packets onto wrong samples. packet refers into the deque and
        // must not be used after this.
        stream.done.pop_front();
        stream.samples.pop_front();
        if (status < 0) {
            return status;
        }
    }
    return AVIERR_OK;
}

// An empty sample: players show the frame before it again. It waits for
// the packets of earlier samples still inside the compressor.
int32_t WriteEmptySample(StreamObject& stream, int32_t start) {
    AviMuxer& muxer = MuxerOf(stream);
    if (stream.passThrough || stream.samples.empty()) return muxer.WriteSample(start, nullptr, 0, false);
    // The muxer does not know of queued samples yet, so the next place is counted from the back of
    // the queue: after a queued 7 it is 8.
    const int64_t at = AviMuxer::Position(start, SampleOf(stream.samples.back()) + 1);
    if (at < 0 || at > INT32_MAX) {
        return AVIERR_BADPARAM;
    }
    stream.samples.push_back(EmptyMark(at));
    return AVIERR_OK;
}

// The packets a compressor still holds when its stream ends.
int32_t WriteHeldBack(StreamObject& stream) {
    if (!stream.compressor || !stream.begun || stream.passThrough || stream.samples.empty()) {
        return AVIERR_OK;
    }
    // Collects in done what the compressor still holds; the size WriteDone reports has no taker at
    // release.
    if (vcm::ICCompressFinish(stream.compressor, &stream.done) != vcm::ICERR_OK) {
        return AVIERR_COMPRESSOR;
    }
    int32_t bytes = 0;
    return WriteDone(stream, &bytes);
}

int32_t ReleaseStreamObject(StreamObject& stream) {
    if (--stream.references > 0) {
        return stream.references;
    }
    const auto held = Streams().Remove(stream.handle);
    // Must come before the compressor is ended, and before the source is released, since that may
    // complete the file. An error here is kept and returned, but the release goes on.
    const int32_t flushed = WriteHeldBack(stream);
    if (stream.compressor) {
        vcm::ICCompressEnd(stream.compressor);
        vcm::ICClose(stream.compressor);
    }
    const int32_t status =
        stream.source ? ReleaseStreamObject(*stream.source) : ReleaseFileObject(*stream.file);
    return flushed < 0 ? flushed : status;
}

vcm::CompressSettings SettingsFrom(const AVICOMPRESSOPTIONS& options) {
    vcm::CompressSettings settings;
    // A quality of 0 or above ICQUALITY_HIGH, like a key frame distance without its flag, leaves
    // the default of CompressSettings in place.
    if (options.dwQuality >= 1 && options.dwQuality <= uint32_t(vcm::ICQUALITY_HIGH)) {
        settings.quality = int32_t(options.dwQuality);
    }
    if ((options.dwFlags & AVICOMPRESSF_KEYFRAMES) != 0 && options.dwKeyFrameEvery > 0 &&
        options.dwKeyFrameEvery <= uint32_t(INT32_MAX)) {
        settings.keyFrameEvery = int32_t(options.dwKeyFrameEvery);
    }
    return settings;
}

int32_t SetCompressedFormat(StreamObject& stream, const void* format, uint32_t size) {
    if (vcm::ICCompressQuery(stream.compressor, format, size) != vcm::ICERR_OK) {
        return AVIERR_BADFORMAT;
    }
    std::vector<uint8_t> output;
    if (vcm::ICCompressGetFormat(stream.compressor, format, size, &output) != vcm::ICERR_OK) {
        return AVIERR_BADFORMAT;
    }
    if (!stream.passThrough &&
        vcm::ICCompressBegin(stream.compressor, format, size, stream.settings) != vcm::ICERR_OK) {
        return AVIERR_COMPRESSOR;
    }
    AviMuxer& muxer = MuxerOf(stream);
    const int32_t status = muxer.SetFormat(output.data(), output.size());
    if (status < 0) {
        return status;
    }
    if (!stream.passThrough) {
        // The handler code comes from the compressor that was opened, not from the code asked for.
        vcm::ICINFO info{};
        vcm::ICGetInfo(stream.compressor, &info, sizeof info);
        muxer.SetHandler(info.fccHandler);
    }
    stream.input = vcm::ParseInputFormat(format, size);
    // Last, so that a failure in an earlier step leaves writes refused.
    stream.begun = true;
    return AVIERR_OK;
}

int32_t WriteCompressed(StreamObject& stream, int32_t start, const void* buffer, size_t size,
                        uint32_t flags, int32_t* bytesWritten, std::shared_ptr<const void> keeper) {
    if (!stream.begun) {
        return AVIERR_BADFORMAT;
    }
    if (size < stream.input->frameBytes) {
        return AVIERR_BADSIZE;
    }
    AviMuxer& muxer = MuxerOf(stream);
    if (stream.passThrough) {
        *bytesWritten = int32_t(stream.input->frameBytes);
        return muxer.WriteSample(start, buffer, stream.input->frameBytes, true);
    }
    // A sample's place is checked now, though its packet may come later.
    const int64_t next =
        stream.samples.empty() ? muxer.SampleCount() : SampleOf(stream.samples.back()) + 1;
    const int64_t at = AviMuxer::Position(start, next);
    if (at < 0 || at > INT32_MAX) {
        return AVIERR_BADPARAM;
    }
    // A decoder has nothing earlier to build the first frame on, so it is forced to be a key frame
    // whatever the flags say.
    const bool forceKey = stream.framesCompressed == 0 || (flags & AVIIF_KEYFRAME) != 0;
    if (vcm::ICCompress(stream.compressor, buffer, size, forceKey, &stream.done,
                        std::move(keeper)) != vcm::ICERR_OK) {
        return AVIERR_COMPRESSOR;
    }
    ++stream.framesCompressed;
    // Queued before WriteDone, which otherwise would find no sample for a packet finished at once;
    // and after ICCompress succeeded, so a refused frame leaves no number without a packet.
    stream.samples.push_back(int32_t(at));
    *bytesWritten = 0;
    // The size stays 0 while the compressor holds the frame back, and may be that of an earlier
    // frame's packet.
    return WriteDone(stream, bytesWritten);
}

}  // namespace

int32_t AVIFileInit() {
    return AVIERR_OK;
}

void AVIFileExit() {}

int32_t AVIFileOpen(PAVIFILE* file, const char* path, uint32_t mode, const void* handler) {
    if (file == nullptr) {
        return AVIERR_BADPARAM;
    }
    *file = PAVIFILE{};
    if (path == nullptr || handler != nullptr) {
        return AVIERR_BADPARAM;
    }
    if ((mode & (OF_WRITE | OF_CREATE)) != (OF_WRITE | OF_CREATE)) {
        return AVIERR_UNSUPPORTED;
    }
    auto object = std::make_shared<FileObject>();
    const int32_t status = object->muxer.Open(path);
    if (status < 0) {
        return status;
    }
    // Taken before object is moved into the table, which leaves the local pointer empty.
    FileObject& opened = *object;
    opened.handle = Files().Add(std::move(object));
    file->value = opened.handle;
    return AVIERR_OK;
}

int32_t AVIFileCreateStream(PAVIFILE file, PAVISTREAM* stream, const AVISTREAMINFO* info) {
    if (stream == nullptr) {
        return AVIERR_BADPARAM;
    }
    *stream = PAVISTREAM{};
    const auto object = Files().Find(file.value);
    if (!object) {
        return AVIERR_BADHANDLE;
    }
    if (info == nullptr) {
        return AVIERR_BADPARAM;
    }
    if (info->fccType != vcm::MakeCode("vids")) {
        return AVIERR_UNSUPPORTED;
    }
    const int32_t status = object->muxer.CreateStream(*info);
    if (status < 0) {
        return status;
    }
    auto created = std::make_shared<StreamObject>();
    created->file = object;
    // Keeps the file open until this stream is released, even if the caller lets go of the file
    // handle first.
    ++object->references;
    StreamObject& own = *created;
    own.handle = Streams().Add(std::move(created));
    stream->value = own.handle;
    return AVIERR_OK;
}

int32_t AVIMakeCompressedStream(PAVISTREAM* compressed, PAVISTREAM source,
                                const AVICOMPRESSOPTIONS* options, const void* handler) {
    if (compressed == nullptr) {
        return AVIERR_BADPARAM;
    }
    *compressed = PAVISTREAM{};
    const auto target = Streams().Find(source.value);
    if (!target) {
        return AVIERR_BADHANDLE;
    }
    if (options == nullptr || handler != nullptr || target->source) {
        return AVIERR_BADPARAM;
    }
    const uint32_t code = options->fccHandler == 0 ? vcm::kFourCCDib : options->fccHandler;
    auto created = std::make_shared<StreamObject>();
    // Opened for uncompressed output too, because SetCompressedFormat asks it for the output
    // format.
    created->compressor = vcm::ICOpen(vcm::kTypeVideoCompressor, code, vcm::ICMODE_COMPRESS);
    if (!created->compressor) {
        return AVIERR_NOCOMPRESSOR;
    }
    created->passThrough = vcm::FoldCase(code) == vcm::FoldCase(vcm::kFourCCDib);
    created->settings = SettingsFrom(*options);
    created->source = target;
    ++target->references;
    StreamObject& own = *created;
    own.handle = Streams().Add(std::move(created));
    compressed->value = own.handle;
    return AVIERR_OK;
}

int32_t AVIStreamSetFormat(PAVISTREAM stream, int32_t position, const void* format, int32_t size) {
    const auto object = Streams().Find(stream.value);
    if (!object) {
        return AVIERR_BADHANDLE;
    }
    if (format == nullptr || size <= 0) {
        return AVIERR_BADPARAM;
    }
    if (position != 0) {
        return AVIERR_UNSUPPORTED;
    }
    if (!object->source) {
        return object->file->muxer.SetFormat(format, size_t(size));
    }
    // A compressing stream takes one format; once it has begun, another is refused.
    if (object->begun) {
        return AVIERR_UNSUPPORTED;
    }
    return SetCompressedFormat(*object, format, uint32_t(size));
}

namespace {

int32_t WriteSamples(PAVISTREAM stream, int32_t start, int32_t samples, const void* buffer,
                     int32_t size, uint32_t flags, int32_t* samplesWritten, int32_t* bytesWritten,
                     std::shared_ptr<const void> keeper) {
    int32_t written = 0;
    if (samplesWritten != nullptr) {
        *samplesWritten = 0;
    }
    if (bytesWritten != nullptr) {
        *bytesWritten = 0;
    }
    const auto object = Streams().Find(stream.value);
    if (!object) {
        return AVIERR_BADHANDLE;
    }
    if (samples != 1 || start < -1 || size < 0 || (buffer == nullptr && size > 0)) {
        return AVIERR_BADPARAM;
    }
    int32_t status;
    // A null buffer passed the check above only with size 0, and means an empty sample. On the
    // file's own stream it goes to the muxer like any other write.
    if (object->source && buffer == nullptr) {
        status = object->begun ? WriteEmptySample(*object, start) : AVIERR_BADFORMAT;
    } else if (object->source) {
        status = WriteCompressed(*object, start, buffer, size_t(size), flags, &written,
                                 std::move(keeper));
    } else {
        written = size;
        status = object->file->muxer.WriteSample(start, buffer, size_t(size),
                                                 (flags & AVIIF_KEYFRAME) != 0);
    }
    if (status >= 0) {
        // One sample counts as written once accepted, even if its packet is still in the
        // compressor. On failure both results keep the 0 set at the start.
        if (samplesWritten != nullptr) {
            *samplesWritten = 1;
        }
        if (bytesWritten != nullptr) {
            *bytesWritten = written;
        }
    }
    return status;
}

}  // namespace

int32_t AVIStreamWrite(PAVISTREAM stream, int32_t start, int32_t samples, const void* buffer,
                       int32_t size, uint32_t flags, int32_t* samplesWritten,
                       int32_t* bytesWritten) {
    return WriteSamples(stream, start, samples, buffer, size, flags, samplesWritten, bytesWritten,
                        {});
}

// Hands keeper on to the compressor along with the frame, so shared ownership of the data can
// outlast this call; on a stream that does not compress, it is dropped on return.
int32_t AVIStreamWriteKept(PAVISTREAM stream, int32_t start, const void* buffer, int32_t size,
                           uint32_t flags, std::shared_ptr<const void> keeper) {
    return WriteSamples(stream, start, 1, buffer, size, flags, nullptr, nullptr,
                        std::move(keeper));
}

int32_t AVIStreamRelease(PAVISTREAM stream) {
    const auto object = Streams().Find(stream.value);
    return object ? ReleaseStreamObject(*object) : AVIERR_BADHANDLE;
}

int32_t AVIFileAbandon(PAVIFILE file) {
    const auto object = Files().Find(file.value);
    if (!object) {
        return AVIERR_BADHANDLE;
    }
    // Takes effect at the last release, so streams still open can be written and must still be
    // released.
    object->abandoned = true;
    return AVIERR_OK;
}

int32_t AVIFileRelease(PAVIFILE file) {
    const auto object = Files().Find(file.value);
    // While streams still hold references, this only lowers the count and returns what is left;
    // the last stream's release then finishes the file.
    return object ? ReleaseFileObject(*object) : AVIERR_BADHANDLE;
}

}  // namespace sw::avifile
