#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "AviProbe.h"
#include "MagickFiles.h"
#include "Picture.h"

namespace sw::testing {
namespace {

// The large libraries each module brings: a run must load them only when
// it needs that module.
struct HeavyLibrary {
    const char* prefix;
    const char* module;
};
const HeavyLibrary kHeavyLibraries[] = {
    {"libavcodec", "stillweave-codecs.so"}, {"libavformat", "stillweave-codecs.so"},
    {"libQt6Gui", "stillweave-pictures.so"}, {"libQt6Core", "stillweave-pictures.so"},
    {"libheif", "stillweave-pictures.so"},   {"libraw", "stillweave-pictures.so"},
    {"libexiv2", "stillweave-pictures.so"},
};

// The libraries the dynamic loader reports opening for a command run under
// LD_DEBUG=files (its lines "file=NAME [0];  needed by ..." and
// "file=PATH [0];  dynamically loaded by ...").
std::set<std::string> LoadedLibraries(const std::string& report) {
    std::set<std::string> names;
    static const std::regex line(R"(file=([^ \[]+) +\[)");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), line);
         it != std::sregex_iterator(); ++it) {
        names.insert(std::filesystem::path((*it)[1].str()).filename().string());
    }
    return names;
}

bool HasLibrary(const std::set<std::string>& loaded, const std::string& prefix) {
    for (const std::string& name : loaded) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

struct RunCase {
    const char* name;
    const char* arguments;
    bool codecs;    // needs the codec module
    bool pictures;  // needs the picture readers' module
};

const RunCase kRuns[] = {
    {"version", "--version", false, false},
    {"help", "--help", false, false},
    {"BMPs to uncompressed 24-bit", "-y --dir bmps --bpp 24 --codec 'DIB ' out.avi", false, false},
    {"BMPs to RLE8", "-y --dir bmps --bpp 8 --codec MRLE out.avi", false, false},
    {"BMPs to Motion JPEG (libjpeg)", "-y --dir bmps --bpp 24 --codec MJPG out.avi", false, false},
    {"BMPs to H.264 in an AVI", "-y --dir bmps --bpp 24 --codec H264 out.avi", true, false},
    {"BMPs to an MP4", "-y --dir bmps out.mp4", true, false},
    {"BMPs and a PNG to uncompressed", "-y --dir mixed --bpp 24 --codec 'DIB ' mixed.avi", false, true},
    {"BMPs with a frame-number stamp", "-y --dir bmps --bpp 24 --codec 'DIB ' --stamp frame out.avi",
     false, true},
};

class CliModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "bmps");
        std::filesystem::create_directories(folder_ / "mixed");
        for (uint32_t i = 1; i <= 3; ++i) {
            const std::string name = "f" + std::to_string(i) + ".bmp";
            WriteBmpFile(folder_ / ("bmps/" + name), PatternPicture(64, 48, i));
            WriteBmpFile(folder_ / ("mixed/" + name), PatternPicture(64, 48, i));
        }
        Convert("-size 64x48 gradient:red-blue 'PNG24:" + folder_ / "mixed/g.png" + "'");
    }
    // Standard output and error together, the loader's report among them.
    CommandResult Run(const std::string& program, const std::string& arguments,
                      const std::string& environment = "") {
        return RunCommand("cd '" + folder_.path().string() + "' && " + environment + " '" +
                          program + "' " + arguments + " 2>&1");
    }

    TempFolder folder_{"climodules"};
};

TEST_F(CliModulesTest, RunsLoadLibavcodecAndQtOnlyWhenTheirMoviesNeedThem) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer build's link records libavcodec and libavformat as needed
    // although the program uses none of their symbols; the normal build shows
    // what the program itself loads.
    GTEST_SKIP() << "the sanitizer build links the libraries in";
#endif
    for (const RunCase& run : kRuns) {
        SCOPED_TRACE(run.name);
        std::filesystem::remove(folder_ / "out.avi");
        const CommandResult result = Run(STILLWEAVE_CLI, run.arguments, "LD_DEBUG=files");
        ASSERT_EQ(result.status, 0) << result.out;
        const std::set<std::string> loaded = LoadedLibraries(result.out);
        ASSERT_TRUE(loaded.count("libc.so.6")) << "no loader report:\n" << result.out;
        EXPECT_EQ(loaded.count("stillweave-codecs.so"), run.codecs ? 1u : 0u);
        EXPECT_EQ(loaded.count("stillweave-pictures.so"), run.pictures ? 1u : 0u);
        for (const HeavyLibrary& heavy : kHeavyLibraries) {
            const bool needed = std::string(heavy.module) == "stillweave-codecs.so" ? run.codecs
                                                                                    : run.pictures;
            EXPECT_EQ(HasLibrary(loaded, heavy.prefix), needed) << heavy.prefix;
        }
    }
    // The movies written through the modules are whole.
    EXPECT_EQ(DecodeWithFfmpeg(folder_ / "out.mp4", 64, 48).size(), 3u);
    EXPECT_EQ(ReadAviFacts(folder_ / "mixed.avi").videoChunks, 4);
}

// A copy of the program in an installed layout whose module folder lacks a
// module, or holds a damaged one: the run that needs it stops with the file
// named, the loader's reason and what to do, and leaves no movie behind.
TEST_F(CliModulesTest, AMissingOrDamagedModuleIsNamedAndEndsTheRun) {
    struct Case {
        const char* name;
        const char* module;
        const char* moduleBytes;  // null: no file
        const char* reason;
        const char* arguments;
        const char* output;
    };
    const Case cases[] = {
        {"codecs missing", "stillweave-codecs.so", nullptr, "No such file or directory",
         "-y --dir bmps out.mp4", "out.mp4"},
        {"codecs damaged", "stillweave-codecs.so", "not a shared object", "too short",
         "-y --dir bmps out.mp4", "out.mp4"},
        {"readers missing", "stillweave-pictures.so", nullptr, "No such file or directory",
         "-y --dir mixed --bpp 24 --codec 'DIB ' mixed.avi", "mixed.avi"},
    };
    const std::filesystem::path bin = folder_.path() / "installed" / "bin";
    const std::filesystem::path modules = (bin / STILLWEAVE_MODULE_RELATIVE_DIR).lexically_normal();
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(modules);
    const std::string program = (bin / "stillweave-cli").string();
    std::filesystem::copy_file(STILLWEAVE_CLI, program);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path module = modules / c.module;
        std::filesystem::remove(module);
        if (c.moduleBytes) folder_.Write(std::filesystem::relative(module, folder_.path()).string(), c.moduleBytes);
        const CommandResult result = Run(program, c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.out.find("the module " + module.string() + " cannot be used: "),
                  std::string::npos) << result.out;
        EXPECT_NE(result.out.find(c.reason), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("reinstall Stillweave"), std::string::npos) << result.out;
        EXPECT_FALSE(std::filesystem::exists(folder_ / c.output));
        std::filesystem::remove(module);
    }
    // Its runs that need no module still work.
    EXPECT_EQ(Run(program, "-y --dir bmps --bpp 24 --codec 'DIB ' out.avi").status, 0);
    EXPECT_EQ(ReadAviFacts(folder_ / "out.avi").videoChunks, 3);
}

}  // namespace
}  // namespace sw::testing
