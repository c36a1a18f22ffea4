#include "platform/vcm/JpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/vcm/JpegSymbolCounts.h"

namespace sw::vcm {
namespace {

// The MPEG-1 default intra matrix (natural order) times 25/16: flatter than
// the JPEG standard's example tables at low frequencies. With it, and one
// table for the chroma too (whose error shows in every RGB channel), the
// default quality gives a higher PSNR in fewer bytes than a fixed
// quantiser of 3 in libavcodec's encoder did, on photographic and on
// synthetic frames alike.
constexpr unsigned int kBaseTable[DCTSIZE2] = {
    13, 25, 30, 34, 41, 42, 45, 53,  25, 25, 34, 38, 42, 45, 53, 58,
    30, 34, 41, 42, 45, 53, 53, 59,  34, 34, 41, 42, 45, 53, 58, 63,
    34, 41, 42, 45, 50, 55, 63, 75,  41, 42, 45, 50, 55, 63, 75, 91,
    41, 42, 45, 53, 59, 72, 88, 108, 42, 45, 55, 59, 72, 88, 108, 130,
};

// libjpeg reports errors through a callback that must not return; the
// jump leads back to Encode, which gives up the frame.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// The compressed bytes go straight into the caller's vector, grown as needed.
struct VectorDestination {
    jpeg_destination_mgr manager;
    std::vector<uint8_t>* out;
};

VectorDestination* DestinationOf(j_compress_ptr info) {
    return reinterpret_cast<VectorDestination*>(info->dest);
}

void StartVector(j_compress_ptr info) {
    VectorDestination* dest = DestinationOf(info);
    dest->out->resize(dest->out->capacity() > 4096 ? dest->out->capacity() : 65536);
    dest->manager.next_output_byte = dest->out->data();
    dest->manager.free_in_buffer = dest->out->size();
}

boolean GrowVector(j_compress_ptr info) {
    VectorDestination* dest = DestinationOf(info);
    const size_t used = dest->out->size();
    // No exception may cross libjpeg's frames: a refusal leaves through its
    // own error exit instead.
    bool grown = true;
    try {
        dest->out->resize(used * 2);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) {
        info->err->msg_code = JERR_OUT_OF_MEMORY;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
    dest->manager.next_output_byte = dest->out->data() + used;
    dest->manager.free_in_buffer = dest->out->size() - used;
    return TRUE;
}

void EndVector(j_compress_ptr info) {
    VectorDestination* dest = DestinationOf(info);
    dest->out->resize(dest->out->size() - dest->manager.free_in_buffer);
}

}  // namespace

struct JpegEncoder::State {
    jpeg_compress_struct info{};
    ErrorJump error{};
    VectorDestination destination{};
    JpegSymbolCounts counts;
    bool created = false;
};

JpegEncoder::JpegEncoder(const InputFormat& input, int quality, SymbolCounting counting)
    : input_(input), quality_(quality), counting_(counting), rows_(size_t(input.height)),
      state_(std::make_unique<State>()) {}

JpegEncoder::~JpegEncoder() {
    if (state_->created) jpeg_destroy_compress(&state_->info);
}

bool JpegEncoder::Encode(const uint8_t* bottomUpRows, std::vector<uint8_t>& out) {
    for (int32_t y = 0; y < input_.height; ++y) {
        rows_[size_t(y)] = bottomUpRows + input_.stride * size_t(input_.height - 1 - y);
    }
    State& s = *state_;
    jpeg_compress_struct& info = s.info;
    info.err = jpeg_std_error(&s.error.manager);
    s.error.manager.error_exit = JumpOnError;
    s.error.manager.output_message = IgnoreMessage;
    if (setjmp(s.error.jump) != 0) {
        jpeg_abort_compress(&info);
        return false;
    }
    if (!s.created) {
        jpeg_create_compress(&info);
        s.created = true;
    }
    s.destination.manager.init_destination = StartVector;
    s.destination.manager.empty_output_buffer = GrowVector;
    s.destination.manager.term_destination = EndVector;
    s.destination.out = &out;
    info.dest = &s.destination.manager;
    info.image_width = JDIMENSION(input_.width);
    info.image_height = JDIMENSION(input_.height);
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);  // YCbCr, 2x2 luma and 1x1 chroma sampling: 4:2:0
    jpeg_add_quant_table(&info, 0, kBaseTable, jpeg_quality_scaling(quality_), TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].quant_tbl_no = 0;
    }
    info.optimize_coding = TRUE;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&info, TRUE);
    if (counting_ == SymbolCounting::Ours) s.counts.TakeOver(&info);
    jpeg_write_scanlines(&info, const_cast<JSAMPARRAY>(rows_.data()), JDIMENSION(input_.height));
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace sw::vcm
