#include <gtest/gtest.h>

#include "Movies.h"
#include "OpenDmlCheck.h"
#include "Tools.h"

namespace {

using namespace sw::testing;

// Just over 1 GiB of full-HD frames: the file continues in a second RIFF
// segment, and both readers see every frame in order.
TEST(OpenDml, MoviesPastOneGibContinueInIndexedSegments) {
    TempFolder folder;
    EXPECT_EQ(ExpectFullHdMovieRoundTrip(folder.File("large.avi"), 180), 2u);
}

}  // namespace
