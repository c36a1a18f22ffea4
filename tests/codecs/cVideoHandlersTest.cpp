/*
 * Checks how cVideoHandlers builds its list of video compressors and answers lookups by position,
 * by code and by colour depth. Most tests pass in a scripted manager: the constructor enumerates
 * it, opening, querying and closing each entry, and later suggestion calls go back to the same
 * manager, so it must outlive those calls. The manager's records of indexes, inputs and open
 * handles then show what was asked and whether each handle was given back. The last two tests use
 * the default constructor and run against the installed compressors instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "avi/FourCC.h"
#include "codecs/cVideoHandlers.h"
#include "platform/runtime/Error.h"

namespace {

using sw::avi::MakeFourCC;
using sw::vcm::BITMAPINFOHEADER;
using sw::vcm::HIC;
using sw::vcm::ICINFO;

// Open matches on listedHandler while GetInfo answers with reportedHandler, so an entry can be
// opened under one code and describe itself by another. With opens false the entry is still
// enumerated, but Open gives an empty handle for it.
struct FakeCompressor {
    uint32_t listedHandler;    // what the enumeration reports
    uint32_t reportedHandler;  // what the compressor says about itself
    std::u16string name;
    std::u16string description;
    bool opens = true;
};

// A made-up compressor manager that records how it is asked.
class FakeManager : public sw::vcm::CompressorManager {
public:
    explicit FakeManager(std::vector<FakeCompressor> compressors)
        : compressors_(std::move(compressors)) {}

    // The index is recorded before the range check, so the call that ends the enumeration shows up
    // in askedIndexes too. Only the type and the code are filled in; the texts come from GetInfo
    // alone.
    int32_t Info(uint32_t fccType, uint32_t index, ICINFO* info) override {
        askedIndexes.push_back(index);
        EXPECT_EQ(fccType, MakeFourCC('v', 'i', 'd', 'c'));
        if (index >= compressors_.size()) {
            return 0;
        }
        info->fccType = fccType;
        info->fccHandler = compressors_[index].listedHandler;
        return 1;
    }
    HIC Open(uint32_t, uint32_t fccHandler, uint32_t mode) override {
        EXPECT_EQ(mode, sw::vcm::ICMODE_QUERY);
        // The first entry that matches and opens wins, so two entries with the same listed code
        // would both open as the earlier one. Tests that need a repeated code therefore repeat the
        // reported one.
        for (size_t i = 0; i < compressors_.size(); ++i) {
            if (compressors_[i].listedHandler == fccHandler && compressors_[i].opens) {
                return Hand(i);
            }
        }
        return HIC{};
    }
    int32_t GetInfo(HIC hic, ICINFO* info, uint32_t cb) override {
        EXPECT_EQ(cb, sizeof(ICINFO));
        // Both at() calls throw for a handle that was never given out or is already closed, so
        // querying after Close fails the test.
        const FakeCompressor& compressor = compressors_.at(open_.at(hic.value));
        info->fccHandler = compressor.reportedHandler;
        // At most 16 units are copied and no terminator is written. A 16-unit name fills the field
        // to its end, and a shorter one ends properly only if the caller zeroed the structure
        // first.
        std::copy_n(compressor.name.begin(), std::min<size_t>(compressor.name.size(), 16),
                    info->szName);
        std::copy_n(compressor.description.begin(),
                    std::min<size_t>(compressor.description.size(), 128), info->szDescription);
        return int32_t(cb);
    }
    HIC Locate(uint32_t, uint32_t fccHandler, const BITMAPINFOHEADER* input,
               const BITMAPINFOHEADER* output, uint32_t mode) override {
        EXPECT_EQ(fccHandler, 0u);
        EXPECT_EQ(output, nullptr);
        EXPECT_EQ(mode, sw::vcm::ICMODE_COMPRESS);
        // The header is copied, since the caller's own may be gone by the time a test looks at it.
        locatedInputs.push_back(*input);
        const auto found = suggestions.find(input->biBitCount);
        return found == suggestions.end() ? HIC{} : Hand(found->second);
    }
    int32_t Close(HIC hic) override {
        // Erasing makes a second Close of the same handle return -1, and leaves open_ holding just
        // the handles still owed a Close.
        return open_.erase(hic.value) == 1 ? 0 : -1;
    }

    size_t OpenHandles() const { return open_.size(); }

    std::vector<uint32_t> askedIndexes;
    std::vector<BITMAPINFOHEADER> locatedInputs;
    std::map<uint16_t, size_t> suggestions;  // depth -> compressor position

private:
    HIC Hand(size_t position) {
        // Counting starts at 1 and a closed handle's number is not handed out again, so a stale
        // handle cannot reach a newer entry.
        open_[++lastHandle_] = position;
        return HIC{lastHandle_};
    }

    std::vector<FakeCompressor> compressors_;
    std::map<uint32_t, size_t> open_;
    uint32_t lastHandle_ = 0;
};

const uint32_t kRle = MakeFourCC('M', 'R', 'L', 'E');
const uint32_t kJpeg = MakeFourCC('M', 'J', 'P', 'G');
const uint32_t kCvid = MakeFourCC('c', 'v', 'i', 'd');

TEST(cVideoHandlers, LeavesOutCompressorsThatWillNotOpenAndKeepsAsking) {
    FakeManager manager({{kRle, kRle, u"RLE", u"Run length"},
                         {kJpeg, kJpeg, u"JPEG", u"Motion JPEG", false},
                         {kCvid, kCvid, u"Cinepak", u"Cinepak Codec"}});
    const sw::cVideoHandlers handlers(manager);
    ASSERT_EQ(handlers.HandlerCount(), 2);
    EXPECT_EQ(handlers.Handler(1)->Name(), "RLE");
    EXPECT_EQ(handlers.Handler(2)->Name(), "Cinepak");
    EXPECT_EQ(handlers.Handler(2)->Description(), "Cinepak Codec");
    // The refused entry at index 1 does not end the loop; index 3, one past the last, does.
    // Positions close up over the gap, so Cinepak, third in the enumeration, becomes handler 2.
    EXPECT_EQ(manager.askedIndexes, (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(manager.OpenHandles(), 0u);
}

TEST(cVideoHandlers, TakesTheCodeTheCompressorReportsAboutItself) {
    const uint32_t lower = MakeFourCC('m', 'r', 'l', 'e');
    FakeManager manager({{lower, kRle, u"RLE", u""}});
    manager.suggestions[8] = 0;
    const sw::cVideoHandlers handlers(manager);
    EXPECT_EQ(handlers.Handler(1)->FourCC(), int32_t(kRle));
    // The suggestion also yields the reported code rather than the listed one, which is what lets
    // it be found in the list.
    EXPECT_EQ(handlers.IndexForFourCC(handlers.SuggestedVideoHandlerFourCC(8)), 1);
    EXPECT_EQ(handlers.IndexForFourCC(int32_t(lower)), 0);  // letter case matters
}

TEST(cVideoHandlers, IndexForFourCCFindsTheLastMatch) {
    FakeManager manager({{kRle, kRle, u"A", u""}, {kJpeg, kJpeg, u"B", u""},
                         {kCvid, kRle, u"C", u""}});
    const sw::cVideoHandlers handlers(manager);
    // Entries 1 and 3 both report this code, though the third is listed under another, and the
    // later position is returned.
    EXPECT_EQ(handlers.IndexForFourCC(int32_t(kRle)), 3);
    EXPECT_EQ(handlers.IndexForFourCC(int32_t(kJpeg)), 2);
    EXPECT_EQ(handlers.IndexForFourCC(0), 0);
    FakeManager zero({{kRle, 0, u"Z", u""}});
    // Zero is looked up like any other code: here an entry reports it and is found at 1, while
    // above the result 0 meant no match.
    EXPECT_EQ(sw::cVideoHandlers(zero).IndexForFourCC(0), 1);
    FakeManager none({});
    EXPECT_EQ(sw::cVideoHandlers(none).IndexForFourCC(int32_t(kRle)), 0);
    EXPECT_EQ(sw::cVideoHandlers(none).HandlerCount(), 0);
}

TEST(cVideoHandlers, FullFieldsWithoutNulGiveWholeTexts) {
    const std::u16string name = u"ABCDEFGHIJKLMNOP";  // all 16 units
    const std::u16string description(128, u'd');
    FakeManager manager({{kRle, kRle, name, description}, {kJpeg, kJpeg, u"Caf\u00e9 \u20ac", u""}});
    const sw::cVideoHandlers handlers(manager);
    EXPECT_EQ(handlers.Handler(1)->Name(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(handlers.Handler(1)->Description(), std::string(128, 'd'));
    // The UTF-16 texts come out as UTF-8: U+00E9 takes two bytes and U+20AC three.
    EXPECT_EQ(handlers.Handler(2)->Name(), "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(cVideoHandlers, HandlerOutsideTheListIsSubscriptOutOfRange) {
    FakeManager manager({{kRle, kRle, u"RLE", u""}});
    const sw::cVideoHandlers handlers(manager);
    // Positions run from 1 to HandlerCount(), so with one entry both 0 and 2 are outside.
    for (int32_t index : {0, 2, -1}) {
        try {
            handlers.Handler(index);
            ADD_FAILURE() << index;
        } catch (const sw::Error& error) {
            EXPECT_EQ(error.Number(), 9);
        }
    }
    EXPECT_EQ(handlers.Handler(1), handlers.Handler(1)) << "entries are shared, not copied";
}

TEST(cVideoHandlers, SuggestionAsksFor8BitsOr24BitsAndClosesItsHandle) {
    FakeManager manager({{kRle, kRle, u"RLE", u""}, {kJpeg, kJpeg, u"JPEG", u""}});
    manager.suggestions = {{8, 0}, {24, 1}};
    const sw::cVideoHandlers handlers(manager);
    EXPECT_EQ(handlers.SuggestedVideoHandlerFourCC(8), int32_t(kRle));
    EXPECT_EQ(handlers.SuggestedVideoHandlerFourCC(24), int32_t(kJpeg));
    // Depth 16 has no suggestion of its own in the fake; the answer comes because any depth tried
    // here other than 8 is asked for as 24.
    EXPECT_EQ(handlers.SuggestedVideoHandlerFourCC(16), int32_t(kJpeg));
    ASSERT_EQ(manager.locatedInputs.size(), 3u);
    const BITMAPINFOHEADER& eight = manager.locatedInputs[0];
    EXPECT_EQ(eight.biSize, 40u);
    EXPECT_EQ(eight.biPlanes, 1);
    EXPECT_EQ(eight.biBitCount, 8);
    EXPECT_EQ(eight.biClrUsed, 256u);
    EXPECT_EQ(eight.biClrImportant, 256u);
    EXPECT_EQ(eight.biWidth, 0);
    EXPECT_EQ(eight.biHeight, 0);
    for (size_t i : {1, 2}) {
        EXPECT_EQ(manager.locatedInputs[i].biBitCount, 24);
        EXPECT_EQ(manager.locatedInputs[i].biClrUsed, 0u);
    }
    EXPECT_EQ(manager.OpenHandles(), 0u);
    // With nothing suggested Locate returns an empty handle, and the result is 0 instead of an
    // error.
    manager.suggestions.clear();
    EXPECT_EQ(handlers.SuggestedVideoHandlerFourCC(8), 0);
}

TEST(cVideoHandlers, InstalledCompressorsSuggestRunLengthAndMotionJpeg) {
    const sw::cVideoHandlers handlers;
    ASSERT_GE(handlers.HandlerCount(), 3);
    EXPECT_EQ(handlers.FourCCToString(handlers.Handler(1)->FourCC()), "MRLE");
    EXPECT_EQ(handlers.FourCCToString(handlers.Handler(handlers.HandlerCount())->FourCC()), "DIB ");
    EXPECT_EQ(handlers.FourCCToString(handlers.SuggestedVideoHandlerFourCC(8)), "MRLE");
    EXPECT_EQ(handlers.FourCCToString(handlers.SuggestedVideoHandlerFourCC(24)), "MJPG");
    // These positions depend on the order in which the installed compressors are enumerated;
    // reordering them breaks this test.
    EXPECT_EQ(handlers.IndexForFourCC(handlers.FourCCFromString("MJPG")), 2);
    for (int32_t i = 1; i <= handlers.HandlerCount(); ++i) {
        EXPECT_FALSE(handlers.Handler(i)->Name().empty());
        EXPECT_LE(handlers.Handler(i)->Name().size(), 16u);
        EXPECT_LE(handlers.Handler(i)->Description().size(), 128u);
    }
}

// Each compressor states the sizes it takes, and each size it states is
// the one its format query takes and the next smaller one it refuses.
TEST(cVideoHandlers, EachInstalledCompressorStatesItsSizeRule) {
    const sw::cVideoHandlers handlers;
    const std::map<std::string, int32_t> rules = {{"MRLE", 1}, {"MJPG", 1}, {"ZMBV", 1},
                                                  {"MPNG", 1}, {"FFV1", 1}, {"HFYU", 1},
                                                  {"H264", 2}, {"XVID", 2}, {"CRAM", 4},
                                                  {"cvid", 4}, {"DIB ", 1}};
    for (int32_t i = 1; i <= handlers.HandlerCount(); ++i) {
        const int32_t code = handlers.Handler(i)->FourCC();
        const std::string text = handlers.FourCCToString(code);
        SCOPED_TRACE(text);
        // A newly installed compressor has to be added to the table above, or the test stops here.
        ASSERT_TRUE(rules.count(text));
        const int32_t multiple = handlers.SizeMultiple(code);
        EXPECT_EQ(multiple, rules.at(text));
        // The query must use a depth the compressor takes, or it would be refused for its depth
        // and say nothing about sizes.
        const int bits = handlers.TakesDepth(code, 24) ? 24 : 8;
        BITMAPINFOHEADER input{};
        input.biSize = sizeof input;
        input.biPlanes = 1;
        input.biBitCount = uint16_t(bits);
        input.biClrUsed = bits == 8 ? 256 : 0;
        // Locating by the exact code with no output format asks whether this compressor takes the
        // input; a handle means yes and is closed at once.
        const auto accepts = [&](int32_t width, int32_t height) {
            input.biWidth = width;
            input.biHeight = height;
            const HIC hic = sw::vcm::ICLocate(0, uint32_t(code), &input, nullptr,
                                              sw::vcm::ICMODE_COMPRESS);
            if (hic) sw::vcm::ICClose(hic);
            return bool(hic);
        };
        EXPECT_TRUE(accepts(16 * multiple, 12 * multiple));
        if (multiple > 1) {
            // For a multiple of 4 the accepted size is 64 by 48, and 65 by 48 and 64 by 47 are
            // refused, so width and height are each tested alone. A multiple of 1 leaves no size
            // in between to refuse.
            EXPECT_FALSE(accepts(16 * multiple + 1, 12 * multiple));
            EXPECT_FALSE(accepts(16 * multiple, 12 * multiple - 1));
        }
    }
    // A code that no compressor has gives 1, which puts no limit on the size.
    EXPECT_EQ(handlers.SizeMultiple(int32_t(MakeFourCC('Q', 'Q', 'Q', 'Q'))), 1);
}

}  // namespace
