#pragma once

#include "support/http_client.hpp"
#include "support/launcher_process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace kavora::test {

// A launcher serving on the fixed port for the length of one test, its folders in a temporary folder.
class RunningLauncher : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(portFreeWithin(std::chrono::seconds(2))) << "another launcher already holds the port";
    launcher = std::make_unique<LauncherProcess>(temp.path());
    ASSERT_TRUE(launcher->waitUntilServing());
  }

  TempFolder temp;
  std::unique_ptr<LauncherProcess> launcher;
};

}  // namespace kavora::test
