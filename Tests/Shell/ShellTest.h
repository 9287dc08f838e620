/*
 * Starts an Xvfb server for each test, runs the shell on it, plays the user with xdotool and reads
 * what the shell prints. The server member starts before SetUp, which puts its display number into
 * the environment that both the shell and xdotool get. A test changes the environment before it
 * calls start, and calls lineWith only afterwards, since there is no shell until then.
 */
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

#include "Common/ChildProcess.h"
#include "Common/ProjectPaths.h"
#include "Common/TempDir.h"

/// The real shell in a real Java VM that checks every JNI call, on an X server of its own, without a sound card.
class ShellTest : public testing::Test {
protected:
    // Width and height must match the server's -screen argument, as tests count back from the end
    // of its screen file to find a pixel.
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 720;

    void SetUp() override {
        const std::string number = server.readLine().value_or("");
        ASSERT_NE(number, "") << "Xvfb did not start";
        environment["DISPLAY"] = ":" + number;
    }

    void TearDown() override {
        // Empty when a test failed before it started the shell.
        if (!shell) return;
        shell->stop();
        // The complaints of -Xcheck:jni appear in this output, so a JNI mistake fails a test whose
        // own checks passed.
        EXPECT_THAT(shell->output(), testing::Not(testing::ContainsRegex("WARNING|Warning|FATAL")));
        if (HasFailure()) std::cerr << shell->output();
    }

    /// See Tests/ShellProbe for the probes.
    void startProbe(const std::string& probe) {
        environment["PROBE"] = probe;
        start("nubbo-probe");
    }

    void start(const std::string& program, std::vector<std::string> command = {}) {
        command.insert(command.begin(), {tools::programPath(program), "--data-dir", dataDir, "--size", "600x400"});
        shell.emplace(command, tools::ChildProcess::Options{environment, true});
    }

    std::string lineWith(const std::string& text) { return shell->readLineWith(text).value_or("(no such line)"); }

    /// Gives the first line of its output.
    std::string xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), "xdotool");
        tools::ChildProcess tool(words, {environment});
        const std::string line = tool.readLine().value_or("");
        EXPECT_EQ(tool.wait(), 0) << "xdotool " << words[1];
        return line;
    }

    template <class Condition>
    static bool eventually(Condition condition) {
        for (int tenths = 0; tenths < tools::ChildProcess::kPatienceSeconds * 10; ++tenths) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Declared before the server, which writes its screen file here, and so removed after the
    // server is gone.
    tools::TempDir scratch;
    const std::string dataDir = scratch / "저장 data";
    tools::ChildProcess server{
        {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24", "-fbdir", scratch.path()}};
    std::map<std::string, std::string> environment = {{"JDK_JAVA_OPTIONS", "-Xcheck:jni"},
                                                      {"SDL_AUDIODRIVER", "none-of-that-name"},
                                                      {"SDL_VIDEODRIVER", "x11"},
                                                      {"LC_ALL", "C"}};
    std::optional<tools::ChildProcess> shell;
};
