#pragma once
// A folder of the running test's own: named after the test and the run's random seed, so
// tests running side by side never share one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Created empty of anything earlier; the test removes it when done.
inline std::filesystem::path NewTestFolder(const std::string& prefix)
{
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path()
        / (prefix + "-" + std::to_string(unit.random_seed()) + "-" + unit.current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
