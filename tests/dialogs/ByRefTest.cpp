#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "dialogs/ByRef.h"

namespace sw {
namespace {

void Append(ByRef<std::string> text) { text = *text + "!"; }
std::string Echo(ByRef<std::string> text = std::string("default")) {
    Append(*text);
    return *text;
}

TEST(ByRefTest, WritesTheCallersVariableOrItsOwnValue) {
    std::string mine = "hi";
    Append(mine);
    EXPECT_EQ(mine, "hi!");
    EXPECT_EQ(Echo(), "default!");
    EXPECT_EQ(Echo("literal"), "literal!");
    EXPECT_EQ(Echo(std::string("temporary")), "temporary!");
}

// An output can never be silently lost: a variable of another type, or a
// constant, does not bind.
static_assert(std::is_constructible_v<ByRef<int32_t>, int32_t&>);
static_assert(std::is_constructible_v<ByRef<int32_t>, int>);
static_assert(!std::is_constructible_v<ByRef<int32_t>, int16_t&>);
static_assert(!std::is_constructible_v<ByRef<int32_t>, const int32_t&>);
static_assert(!std::is_constructible_v<ByRef<std::string>, const char*&>);
static_assert(std::is_constructible_v<ByRef<std::string>, const char (&)[4]>);

}  // namespace
}  // namespace sw
