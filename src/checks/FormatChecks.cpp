/*
 * Turns a choice of movie format, codec, depth and frame size into the message that refuses or
 * explains it, or into nothing when there is no objection. Two routes run side by side. Codecs
 * named by text are looked up with FindCodec and pass through CodecProblem, FormatDepthProblem and
 * EncoderProblem, which FormatChoiceProblem chains. Compressors named by a four-character code are
 * judged by the catalogue, after one extra rule for uncompressed 8-bit frames. The functions share
 * no state and change nothing they are given.
 */
#include "checks/FormatChecks.h"

#include "avi/FrameFormat.h"
#include "checks/InputChecks.h"
#include "codecs/cVideoHandlers.h"
#include "platform/vcm/FourCCs.h"

namespace sw {
namespace {

// Spells out one and adds the plural otherwise: 1 gives "one black column", 3 gives "3 black
// columns". EvenSizePadding calls it only with counts above zero.
std::string Counted(int count, const char* what) {
    return (count == 1 ? std::string("one") : std::to_string(count)) + " black " + what +
           (count == 1 ? "" : "s");
}

}  // namespace

std::optional<std::string> CodecProblem(container::Format format, const std::string& codec) {
    const container::FormatInfo& info = container::InfoOf(format);
    if (container::FormatTakes(info, codec)) return std::nullopt;
    // A codec that FindCodec does not know is still refused here, but the message then quotes the
    // text as it was given, there being no title to show.
    const container::CodecInfo* known = container::FindCodec(codec);
    const std::string name = known ? known->title : codec;
    return name + " cannot be written into " + info.phrase +
           "; choose one of: " + container::CodecNames(info) +
           (info.takesCatalogue ? ", or the code of an installed compressor." : ".");
}

namespace {

// Both codes are folded before they are compared, so a code that differs from kFourCCDib only in
// letter case counts as uncompressed too.
bool Uncompressed(int32_t fourCC) {
    return vcm::FoldCase(uint32_t(fourCC)) == vcm::FoldCase(vcm::kFourCCDib);
}

}  // namespace

bool CatalogueTakesDepth(const cVideoHandlers& catalogue, container::Format format, int32_t fourCC,
                         int32_t bitsPerPixel) {
    // The catalogue is asked about code and depth alone and never learns the format, so this rule
    // has to come before it.
    if (format != container::Format::Avi && bitsPerPixel == 8 && Uncompressed(fourCC)) return false;
    return catalogue.TakesDepth(fourCC, bitsPerPixel);
}

std::optional<std::string> CatalogueDepthProblem(const cVideoHandlers& catalogue,
                                                 container::Format format, int32_t fourCC,
                                                 int32_t bitsPerPixel) {
    // The same condition as in CatalogueTakesDepth. The two must change together, or a combination
    // refused there would get no matching message here.
    if (format != container::Format::Avi && bitsPerPixel == 8 && Uncompressed(fourCC)) {
        return "DIB writes 24-bit frames only into " + std::string(container::InfoOf(format).phrase) +
               ", not 8-bit.";
    }
    return DepthProblem(catalogue, fourCC, bitsPerPixel);
}

std::optional<std::string> FormatDepthProblem(const std::string& codec, int bitsPerPixel) {
    const container::CodecInfo* info = container::FindCodec(codec);
    // An unknown codec passes, since there is no depth to compare with; in FormatChoiceProblem,
    // CodecProblem has judged the name by then.
    if (!info || info->depth == bitsPerPixel) return std::nullopt;
    return std::string(info->title) + " takes " + std::to_string(info->depth) +
           "-bit frames only, not " + std::to_string(bitsPerPixel) + "-bit.";
}

std::optional<std::string> EncoderProblem(const std::string& codec) {
    const container::CodecInfo* info = container::FindCodec(codec);
    if (!info || container::AvailableEncoder(*info)) return std::nullopt;
    std::string encoders;
    // Joins the names with " or ", so two encoders a and b read "a or b" and a single one stands
    // alone.
    for (const char* encoder : info->encoders) encoders += (encoders.empty() ? "" : " or ") + std::string(encoder);
    return "This system's libavcodec has no " + std::string(info->title) + " encoder (" + encoders +
           "); choose another codec or install one.";
}

std::optional<std::string> FormatChoiceProblem(container::Format format, const std::string& codec,
                                               int bitsPerPixel) {
    // The format comes first because a codec it cannot hold makes the depth and the encoder beside
    // the point. Only one message is returned, even when several would apply.
    if (auto problem = CodecProblem(format, codec)) return problem;
    if (auto problem = FormatDepthProblem(codec, bitsPerPixel)) return problem;
    return EncoderProblem(codec);
}

std::optional<std::string> EvenSizePadding(const std::string& codec, int width, int height) {
    const container::CodecInfo* info = container::FindCodec(codec);
    if (!info) return std::nullopt;
    const int paddedWidth = avi::PaddedSide(width, info->sizeMultiple);
    const int paddedHeight = avi::PaddedSide(height, info->sizeMultiple);
    // Past this line at least one side grows, so `added` cannot stay empty. Width 641 padded to
    // 642 with an unchanged height names the column only.
    if (paddedWidth == width && paddedHeight == height) return std::nullopt;
    std::string added;
    if (paddedWidth > width) added = Counted(paddedWidth - width, "column") + " on the right";
    if (paddedHeight > height) {
        added += (added.empty() ? "" : " and ") + Counted(paddedHeight - height, "row") + " at the bottom";
    }
    // The verb follows the total of added columns and rows: one column alone "is added", while one
    // column and one row make two and "are added".
    const bool one = paddedWidth - width + paddedHeight - height == 1;
    return std::string(info->title) + " needs even frame sizes; the frames are " + std::to_string(width) +
           " x " + std::to_string(height) + ": " + added + (one ? " is" : " are") +
           " added, so the movie is " + std::to_string(paddedWidth) + " x " +
           std::to_string(paddedHeight) + ".";
}

}  // namespace sw
