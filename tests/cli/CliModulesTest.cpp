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

// The libraries a run must not load unless it needs them: libavcodec and
// libavformat come with the codec module.
const char* const kHeavyLibraries[] = {"libavcodec", "libavformat"};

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

std::set<std::string> HeavyOnes(const std::set<std::string>& loaded) {
    std::set<std::string> heavy;
    for (const std::string& name : loaded) {
        for (const char* prefix : kHeavyLibraries) {
            if (name.rfind(prefix, 0) == 0) heavy.insert(name);
        }
    }
    return heavy;
}

struct RunCase {
    const char* name;
    const char* arguments;
    bool needsCodecModule;
};

const RunCase kRuns[] = {
    {"version", "--version", false},
    {"help", "--help", false},
    {"BMPs to uncompressed 24-bit", "-y --dir bmps --bpp 24 --codec 'DIB ' out.avi", false},
    {"BMPs to RLE8", "-y --dir bmps --bpp 8 --codec MRLE out.avi", false},
    {"BMPs to Motion JPEG (libjpeg)", "-y --dir bmps --bpp 24 --codec MJPG out.avi", false},
    {"BMPs to H.264 in an AVI", "-y --dir bmps --bpp 24 --codec H264 out.avi", true},
    {"BMPs to an MP4", "-y --dir bmps out.mp4", true},
};

class CliModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "bmps");
        for (uint32_t i = 1; i <= 3; ++i) {
            WriteBmpFile(folder_ / ("bmps/f" + std::to_string(i) + ".bmp"), PatternPicture(64, 48, i));
        }
    }
    // Standard output and error together, the loader's report among them.
    CommandResult Run(const std::string& program, const std::string& arguments,
                      const std::string& environment = "") {
        return RunCommand("cd '" + folder_.path().string() + "' && " + environment + " '" +
                          program + "' " + arguments + " 2>&1");
    }

    TempFolder folder_{"climodules"};
};

TEST_F(CliModulesTest, RunsLoadLibavcodecOnlyWhenTheirCompressorNeedsIt) {
    for (const RunCase& run : kRuns) {
        SCOPED_TRACE(run.name);
        std::filesystem::remove(folder_ / "out.avi");
        const CommandResult result = Run(STILLWEAVE_CLI, run.arguments, "LD_DEBUG=files");
        ASSERT_EQ(result.status, 0) << result.out;
        const std::set<std::string> loaded = LoadedLibraries(result.out);
        ASSERT_TRUE(loaded.count("libc.so.6")) << "no loader report:\n" << result.out;
        EXPECT_EQ(loaded.count("stillweave-codecs.so"), run.needsCodecModule ? 1u : 0u);
        if (run.needsCodecModule) {
            EXPECT_FALSE(HeavyOnes(loaded).empty());
        } else {
            EXPECT_EQ(HeavyOnes(loaded), std::set<std::string>{});
        }
    }
    // The movies written through the module are whole.
    EXPECT_EQ(DecodeWithFfmpeg(folder_ / "out.mp4", 64, 48).size(), 3u);
}

// A copy of the program in an installed layout whose module folder lacks the
// module, or holds a damaged one: the run stops with the file named, the
// loader's reason and what to do, and leaves no movie behind.
TEST_F(CliModulesTest, AMissingOrDamagedModuleIsNamedAndEndsTheRun) {
    struct Case {
        const char* name;
        const char* moduleBytes;  // null: no file
        const char* reason;
    };
    const Case cases[] = {
        {"missing", nullptr, "No such file or directory"},
        {"damaged", "not a shared object", "too short"},
    };
    const std::filesystem::path installed = folder_.path() / "installed";
    const std::filesystem::path modules = installed / "bin" / STILLWEAVE_MODULE_RELATIVE_DIR;
    std::filesystem::create_directories(modules);
    const std::filesystem::path program = installed / "bin" / "stillweave-cli";
    std::filesystem::copy_file(STILLWEAVE_CLI, program);
    const std::string module = (modules / "stillweave-codecs.so").lexically_normal().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(module);
        if (c.moduleBytes) folder_.Write(std::filesystem::relative(module, folder_.path()).string(), c.moduleBytes);
        const CommandResult result = Run(program.string(), "-y --dir bmps out.mp4");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.out.find("the module " + module + " cannot be used: "), std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find(c.reason), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("reinstall Stillweave"), std::string::npos) << result.out;
        EXPECT_FALSE(std::filesystem::exists(folder_ / "out.mp4"));
    }
    // Its runs that need no module still work.
    EXPECT_EQ(Run(program.string(), "-y --dir bmps --bpp 24 --codec 'DIB ' out.avi").status, 0);
    EXPECT_EQ(ReadAviFacts(folder_ / "out.avi").videoChunks, 3);
}

}  // namespace
}  // namespace sw::testing
