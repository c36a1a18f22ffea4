/*
 * Checks the frame list, an ordered collection of shared bitmaps whose positions count from 1 and
 * whose optional keys ignore case. The fixture fills it with three bitmaps, the middle one without
 * a key, and keeps its own references to them. Tests then insert, remove or look up entries and
 * compare the resulting order by bitmap address. Failing calls must raise a numbered error and
 * leave that order as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "avi/FrameList.h"
#include "gdi/cBmp.h"
#include "platform/runtime/Error.h"

namespace sw::avi {
namespace {

class FrameListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto& bitmap : bitmaps) bitmap = std::make_shared<cBmp>();
        list.Add(bitmaps[0], "first");
        list.Add(bitmaps[1]);
        list.Add(bitmaps[2], "Third");
    }

    // Returns plain addresses, so a comparison checks which bitmaps are in the list and where, not
    // what they look like. Taking them adds no owner.
    std::vector<cBmp*> Order() const {
        std::vector<cBmp*> order;
        for (const auto& entry : list) order.push_back(entry.frame.get());
        return order;
    }

    // The fourth bitmap stays out of the list in SetUp, for tests that need one more.
    std::shared_ptr<cBmp> bitmaps[4];
    FrameList list;
};

TEST_F(FrameListTest, FramesAreFoundByPositionOrByKeyInAnyCase) {
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Frame(1), bitmaps[0]);
    EXPECT_EQ(list.Frame(3), bitmaps[2]);
    EXPECT_EQ(list.Frame("FIRST"), bitmaps[0]);
    EXPECT_EQ(list.Frame("third"), bitmaps[2]);
    EXPECT_EQ(list.Frame(std::string("ThIrD")), bitmaps[2]);
}

TEST_F(FrameListTest, InsertionsLandBeforeOrAfterTheNamedFrame) {
    auto extra = [] { return std::make_shared<cBmp>(); };
    const auto front = extra(), back = extra(), middle = extra(), afterKey = extra();
    list.InsertBefore(front, 1);
    // The count is 4 by now because of the insertion in front, so this lands after the last entry.
    // With the old count of 3 it would land before the third bitmap.
    list.InsertAfter(back, list.Count());
    list.InsertBefore(middle, "THIRD", "mid");
    list.InsertAfter(afterKey, "First");
    EXPECT_EQ(Order(),
              (std::vector<cBmp*>{front.get(), bitmaps[0].get(), afterKey.get(), bitmaps[1].get(),
                                  middle.get(), bitmaps[2].get(), back.get()}));
    EXPECT_EQ(list.Frame("mid"), middle);
}

TEST_F(FrameListTest, RemovingDropsOnlyTheListsReference) {
    std::weak_ptr<cBmp> watched = bitmaps[1];
    list.Remove(2);
    // The first entry is still found by its key after the removal at position 2. Only the third
    // bitmap is left, and it moves up to position 1.
    list.Remove("first");
    EXPECT_EQ(Order(), std::vector<cBmp*>{bitmaps[2].get()});
    EXPECT_FALSE(watched.expired());  // still held by the test
    // Gives up the test's own reference, so from here the list's reference is the one that counts.
    bitmaps[2].reset();
    EXPECT_FALSE(list.Frame(1) == nullptr);  // the list keeps it alive
}

TEST_F(FrameListTest, BadPositionsKeysAndDuplicatesFailAndChangeNothing) {
    const auto extra = std::make_shared<cBmp>();
    // Three numbers cover the table: 9 for a position outside the list, 5 for a key that isn't
    // there and 457 for a key already taken. With three entries, 0, 4 and -1 are outside.
    const struct {
        const char* what;
        std::function<void()> call;
        int32_t number;
    } cases[] = {
        {"Frame(0)", [&] { list.Frame(0); }, 9},
        {"Frame(4)", [&] { list.Frame(4); }, 9},
        {"Frame(-1)", [&] { list.Frame(-1); }, 9},
        {"Frame(unknown key)", [&] { list.Frame("second"); }, 5},
        {"Frame(empty key)", [&] { list.Frame(""); }, 5},
        {"Remove(4)", [&] { list.Remove(4); }, 9},
        {"Remove(unknown key)", [&] { list.Remove("fourth"); }, 5},
        {"InsertBefore(0)", [&] { list.InsertBefore(extra, 0); }, 9},
        {"InsertAfter(4)", [&] { list.InsertAfter(extra, 4); }, 9},
        {"InsertAfter(unknown key)", [&] { list.InsertAfter(extra, "nope"); }, 5},
        {"Add(duplicate key)", [&] { list.Add(extra, "FIRST"); }, 457},
        {"InsertBefore(duplicate key)", [&] { list.InsertBefore(extra, 1, "third"); }, 457},
        {"InsertAfter(duplicate key)", [&] { list.InsertAfter(extra, 3, "First"); }, 457},
    };
    const std::vector<cBmp*> before = Order();
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " raised nothing";
        } catch (const Error& error) {
            EXPECT_EQ(error.Number(), c.number) << c.what;
            EXPECT_EQ(error.Source(), "stillweave") << c.what;
        }
        // Compared after each case and not once at the end, so a call that fails halfway through a
        // change is reported under its own name.
        EXPECT_EQ(Order(), before) << c.what;
    }
}

TEST_F(FrameListTest, EntriesWithoutKeysNeverClash) {
    // With the second bitmap from SetUp, three entries now have no key, and none of them counts as
    // a duplicate of another.
    list.Add(bitmaps[3]);
    list.Add(bitmaps[3]);  // the same bitmap twice is allowed, too
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Frame(5), bitmaps[3]);
}

}  // namespace
}  // namespace sw::avi
