/*
 * Checks when an output path that already exists may be replaced, and how a movie held in a
 * temporary file reaches its destination. The first test feeds prepared answers through string
 * streams and compares both the refusal and the prompt that was printed. The second follows one
 * temporary movie through its life: made under TMPDIR, filled through its path, copied to
 * descriptors that work and that fail, and gone once its scope ends.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AviProbe.h"
#include "cli/OutputFile.h"

namespace sw::cli {
namespace {

using Overwrite = CliOptions::Overwrite;

TEST(OutputFile, OnlyAYesReplacesWhenAsked) {
    const std::string folder = testing::MakeTempDirectory("output");
    std::ofstream(folder + "/old.avi") << "old";
    std::filesystem::create_directory(folder + "/folder.avi");
    // The link's target does not exist, so a check that follows links would find nothing there;
    // the link itself has to count as an existing file.
    std::filesystem::create_symlink(folder + "/gone.avi", folder + "/dangling.avi");
    const std::string old = folder + "/old.avi";
    // An empty refusal means the movie may be written. Only the first line of the answer counts,
    // so "n\ny\n" refuses; case and trailing blanks do not matter, yet "yeah" is no yes. With
    // canAsk false a waiting "y" changes nothing.
    const struct {
        std::string output;
        Overwrite policy;
        bool canAsk;
        const char* answer;
        std::string refusal;
        bool asked;
    } cases[] = {
        {folder + "/new.avi", Overwrite::Ask, false, "", "", false},
        {folder + "/folder.avi", Overwrite::Never, false, "", "", false},  // the writer refuses it
        {"-", Overwrite::Never, false, "", "", false},
        {old, Overwrite::Always, false, "", "", false},
        {old, Overwrite::Never, true, "y\n", old + " exists and --no-overwrite keeps it.", false},
        {old, Overwrite::Ask, false, "y\n", old + " exists; use -y to replace it.", false},
        {folder + "/dangling.avi", Overwrite::Ask, false, "",
         folder + "/dangling.avi exists; use -y to replace it.", false},
        {old, Overwrite::Ask, true, "y\n", "", true},
        {old, Overwrite::Ask, true, "YES\r\n", "", true},
        {old, Overwrite::Ask, true, "Yes  \n", "", true},
        {old, Overwrite::Ask, true, "\n", old + " exists; not replaced.", true},
        {old, Overwrite::Ask, true, "", old + " exists; not replaced.", true},
        {old, Overwrite::Ask, true, "yeah\n", old + " exists; not replaced.", true},
        {old, Overwrite::Ask, true, "n\ny\n", old + " exists; not replaced.", true},
    };
    for (const auto& c : cases) {
        std::istringstream answers(c.answer);
        std::ostringstream prompt;
        EXPECT_EQ(OverwriteRefusal(c.output, c.policy, c.canAsk, answers, prompt), c.refusal)
            << c.output << " " << c.answer;
        EXPECT_EQ(prompt.str(), c.asked ? old + " exists. Replace it? [y/N] " : "") << c.answer;
    }
    std::filesystem::remove_all(folder);
}

TEST(OutputFile, TemporaryMoviesAreCopiedAndRemoved) {
    const std::string folder = testing::MakeTempDirectory("temporary");
    const std::string copy = folder + "/copy.avi";
    // Has to be set before the movie is constructed, as its path is expected under this folder.
    setenv("TMPDIR", folder.c_str(), 1);
    std::string path;
    {
        TemporaryMovie movie;
        path = movie.Path();
        ASSERT_FALSE(path.empty()) << movie.Failure();
        EXPECT_EQ(path.rfind(folder + "/stillweave-", 0), 0u);
        const std::string bytes(3 << 20, 'm');  // several copy chunks
        std::ofstream(path, std::ios::binary) << bytes << "end";
        const int out = open(copy.c_str(), O_WRONLY | O_CREAT, 0600);
        // The same movie is copied again below to descriptors that fail, so a finished copy must
        // not leave later ones without bytes to write.
        EXPECT_EQ(movie.CopyTo(out), "");
        close(out);
        std::ifstream copied(copy, std::ios::binary);
        std::stringstream read;
        read << copied.rdbuf();
        EXPECT_TRUE(read.str() == bytes + "end");
        // A failed write is reported with the system's reason; a reader that
        // went away is one too, and does not end the program by SIGPIPE.
        EXPECT_EQ(movie.CopyTo(-1), std::strerror(EBADF));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        close(pipeEnds[0]);
        EXPECT_EQ(movie.CopyTo(pipeEnds[1]), std::strerror(EPIPE));
        close(pipeEnds[1]);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    setenv("TMPDIR", (folder + "/missing").c_str(), 1);
    // Failing to make the file does not throw: the path stays empty and the reason is kept for the
    // caller.
    const TemporaryMovie nowhere;
    EXPECT_EQ(nowhere.Path(), "");
    EXPECT_EQ(nowhere.Failure(), "Could not make a temporary file " + folder +
                                     "/missing/stillweave-XXXXXX: No such file or directory");
    unsetenv("TMPDIR");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sw::cli
