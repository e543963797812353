// A fresh folder for each test, removed afterwards. Named by suite and process: test runs of other
// build trees may share the temporary folder. (Kept short: messages cut long paths.)
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tiara::app {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        root_ = std::filesystem::temp_directory_path() / ("tiara_" + std::string(suite) + "." + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::string path(const char* name) const { return (root_ / name).string(); }
    // Writes `text` into the file `name` in the folder; returns its path.
    std::string write(const char* name, const std::string& text) const {
        std::ofstream(path(name)) << text;
        return path(name);
    }

    std::filesystem::path root_;
};

}  // namespace tiara::app
