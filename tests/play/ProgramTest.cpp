/*
 * Launches the built program as a child process on a temporary folder and judges it from outside,
 * by its exit code, its printed text and the files it leaves. A clean run is expected to end with
 * 0, a wrong flag with 2 and a folder that can't be used with 1. The last test starts no child: it
 * takes the folder lock in this process, on a thread whose system calls are filtered.
 */
#include "app/DataFolderLock.h"
#include "tests/engine/support/TestEngine.h"

#include <cstddef>
#include <fstream>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>

namespace Testing {

using ::testing::HasSubstr;

namespace {

/// Runs the real program, on a folder of its own.
class ProgramTest : public ::testing::Test {
protected:
    struct Outcome {
        int ExitCode = 0;
        std::string Output;
    };

    // The flags go in unquoted so that the shell splits them into separate arguments. Errors are
    // merged into the same pipe, so Output holds both streams in one text.
    static Outcome Run(const std::filesystem::path& dataFolder, std::string_view flags)
    {
        // The link leads to the running test binary, so the program is looked for in that binary's
        // own directory, whatever the working directory is.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestro");
        const std::string command =
            fmt::format("'{}' --headless --data-dir '{}' {} 2>&1", program.string(), dataFolder.string(), flags);
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            throw std::runtime_error("Could not run " + command);

        Outcome outcome;
        // Reading to the end before pclose keeps the child from blocking on a full pipe. The
        // character stays an int, since EOF could not be told from a byte once narrowed.
        for (int character = std::fgetc(pipe); character != EOF; character = std::fgetc(pipe))
            outcome.Output += static_cast<char>(character);
        const int status = ::pclose(pipe);
        // Without a normal exit there is no exit code to read, and -1 equals none of the codes the
        // tests expect.
        outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    TemporaryFolder _folder;
};

TEST_F(ProgramTest, BootsOnAnEmptyFolderAndQuitsCleanly)
{
    // Neither "new" nor "town" is made here, so the program has to create both levels.
    const auto town = _folder.Path() / "new/town";
    const auto picture = _folder.Path() / "last.png";
    const Outcome outcome =
        Run(town, fmt::format("--quit-after 10 --size 270x480 --screenshot '{}'", picture.string()));

    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_EQ(outcome.Output, "");
    EXPECT_TRUE(exists(town / "gamestate.data"));
    EXPECT_TRUE(exists(picture));
}

TEST_F(ProgramTest, NamesTheFlagThatIsWrong)
{
    // Only the part before the first space is looked for in the output: "--size 540" needs
    // "--size", while "--fly" has no space and is taken whole.
    for (const std::string flags : {"--fly", "--size 540", "--size 0x0", "--size 540x960x2", "--server ftp://town",
                                    "--quit-after soon", "--quit-after -1"}) {
        const Outcome outcome = Run(_folder.Path(), flags);
        EXPECT_EQ(outcome.ExitCode, 2) << flags;
        EXPECT_THAT(outcome.Output, HasSubstr(flags.substr(0, flags.find(' '))));
    }
}

TEST_F(ProgramTest, RefusesAFolderThatIsUnwritableOrInUse)
{
    // A regular file stands where a parent directory is needed, so "file/town" can't be created.
    std::ofstream(_folder.Path() / "file") << "no folder";
    const Outcome unwritable = Run(_folder.Path() / "file/town", "--quit-after 0");
    EXPECT_EQ(unwritable.ExitCode, 1);
    EXPECT_THAT(unwritable.Output, HasSubstr("can't be written to"));

    // The lock has to live until the second program has ended, so it is a named local and not a
    // temporary.
    const Zavrinto::App::DataFolderLock firstGame(_folder.Path());
    const Outcome second = Run(_folder.Path(), "--quit-after 0");
    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_THAT(second.Output, HasSubstr("already running"));
}

TEST_F(ProgramTest, RefusesAFolderThatCannotBeLocked)
{
    // On this thread alone, every flock answers as a file system without locks does.
    std::string refusal;
    std::thread([&] {
        // The filter loads the system call number and compares it with flock. A match goes on to
        // the next statement, which returns ENOLCK; anything else skips one statement and is
        // allowed.
        sock_filter program[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog filter{std::size(program), program};
        // An unprivileged thread may install a filter only after giving up new privileges. A
        // filter can't be taken off again, so it sits on a thread that ends with the join.
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
            refusal = "The system would not take the filter.";
            return;
        }
        // An exception leaving the thread's function would terminate the whole test program, so
        // its text is carried out in refusal, which is read only after the join.
        try {
            const Zavrinto::App::DataFolderLock lock(_folder.Path());
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
    }).join();

    EXPECT_THAT(refusal, HasSubstr("can't be locked"));
    EXPECT_THAT(refusal, HasSubstr("--data-dir"));
}

} // namespace

} // namespace Testing
