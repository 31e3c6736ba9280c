// scripts/build in a folder of its own, beside stand-ins for what it runs: the installing does nothing, dpkg-query
// lists the packages of a file, cmake makes an empty tree and notes that it ran, and ninja says what a test has it say.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/TemporaryFolder.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class BuildScript : public testing::Test {
protected:
    BuildScript() {
        for (const char* file : {"scripts/build", "scripts/packages.txt"}) {
            folder.write(file, engine::readFile(sourcePath(file)).value());
        }
        executable("scripts/install", "");
        executable("bin/dpkg-query", "cat \"$(dirname \"$0\")/../installed\"\n");
        executable("bin/cmake", "mkdir -p build/test && touch build/test/build.ninja && echo cmake >>asked\n");
        ninjaSays("");
        install("installed cmake 3.25.1-1\ninstalled libfmt-dev 9.1.0+ds1-2\n");
    }

    void executable(const std::string& name, const std::string& script) const {
        folder.write(name, "#!/bin/sh\n" + script);
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    void install(const std::string& packages) const { folder.write("installed", packages); }
    /// What the stand-in ninja prints, as a shell script.
    void ninjaSays(const std::string& script) const { executable("bin/ninja", script); }

    /// The command that builds the tests' tree in the copy, with its output on a pipe.
    std::string command() const {
        return "cd '" + folder.path() + "' && PATH=\"$PWD/bin:$PATH\" JOBS=1 bash scripts/build test 2>&1";
    }
    /// Builds, and gives what the build said.
    std::string build() const {
        const int status = std::system((command() + " >output").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << engine::readFile(folder / "output").value_or("");
        return engine::readFile(folder / "output").value_or("");
    }
    int configured() const {
        const std::string asked = engine::readFile(folder / "asked").value_or("");
        return static_cast<int>(std::ranges::count(asked, '\n'));
    }

    TemporaryFolder folder;
};

TEST_F(BuildScript, ConfiguresAgainOnlyWhenWhatIsInstalledChanged) {
    EXPECT_THAT(build(), HasSubstr("Building test: configuring\n"));
    EXPECT_EQ(configured(), 1);

    const std::pair<const char*, const char*> changes[] = {
        {"a package came",
         "installed cmake 3.25.1-1\ninstalled libbenchmark-dev 1.7.1-1\ninstalled libfmt-dev 9.1.0+ds1-2\n"},
        {"a package changed",
         "installed cmake 3.25.1-2\ninstalled libbenchmark-dev 1.7.1-1\ninstalled libfmt-dev 9.1.0+ds1-2\n"},
        {"a package went", "installed cmake 3.25.1-2\ninstalled libfmt-dev 9.1.0+ds1-2\n"},
        {"a package went but for its configuration",
         "installed cmake 3.25.1-2\nconfig-files libbenchmark-dev 1.7.1-1\ninstalled libfmt-dev 9.1.0+ds1-2\n"},
    };
    int times = 1;
    for (const auto& [change, packages] : changes) {
        SCOPED_TRACE(change);
        // Nothing was installed since: the tree stays as it was configured, however often it is built.
        for (int again = 0; again < 2; ++again) {
            EXPECT_THAT(build(), Not(HasSubstr("configuring")));
            EXPECT_EQ(configured(), times);
        }
        install(packages);
        const bool differs = std::string_view(change) != "a package went but for its configuration";
        times += differs ? 1 : 0;
        EXPECT_EQ(build().find("Building test: configuring again, for what was installed since\n") != std::string::npos,
                  differs);
        EXPECT_EQ(configured(), times);
    }
}

TEST_F(BuildScript, SaysEachTenthOfTheBuildThroughAPipeAsItComes) {
    build();  // Configures.
    // The first step is said, and the next waits until the build's words have come out of the pipe, or ten seconds.
    ninjaSays(R"(echo "@progress 1 2 @Building CXX object engine/CMakeFiles/engine.dir/core/Files.cpp.o"
for i in $(seq 100); do [ -e said ] && break; sleep 0.1; done
[ -e said ] || echo "nothing was said of the first step while the build went on"
echo "@progress 2 2 @Linking CXX executable lumiq"
)");
    FILE* pipe = ::popen(command().c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        said += line;
        if (said.find("Building test: 2 steps\n") != std::string::npos) folder.write("said", "");
    }
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(said, "Building test: 2 steps\nBuilding test: 100% (2 of 2)\nBuilding test: built 2 steps\n");
}

}  // namespace
