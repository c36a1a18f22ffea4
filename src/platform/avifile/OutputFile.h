#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/avifile/ReplacingFile.h"

struct iovec;

namespace sw::avifile {

// A file written front to back through a large buffer, with patches to bytes
// already written. Large blocks skip the buffer and go out in one gathered
// write. After the first failed write every call fails. The file takes the
// place of whatever its path held only when Finish succeeds (ReplacingFile).
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();  // abandons a file that was not finished
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Starts the new file; the path keeps its old content until Finish.
    bool Open(const char* path);

    // The offset the next appended byte goes to.
    uint64_t Position() const { return position_; }
    bool Failed() const { return failed_; }

    bool Append(const void* data, size_t size);
    // A RIFF chunk: its code, 32-bit size, the data and a pad byte when odd.
    bool AppendChunk(uint32_t id, const void* data, uint32_t size);
    // Overwrites bytes that were appended before.
    bool WriteAt(uint64_t offset, const void* data, size_t size);

    bool Flush();
    // Flushes, closes and puts the file in place; false when anything failed
    // on the way, and then the new file is gone.
    bool Finish();
    // Closes and removes the new file; the path keeps what it held.
    void Abandon();

private:
    bool WriteGathered(::iovec* parts, int count);
    bool Fail();

    bool Close();

    void StartWriteback();

    ReplacingFile file_;
    int fd_ = -1;
    uint64_t writebackStarted_ = 0;  // bytes before this offset are on their way to the disk
    std::vector<uint8_t> buffer_;
    uint64_t position_ = 0;
    bool failed_ = false;
};

}  // namespace sw::avifile
