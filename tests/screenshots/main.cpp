// Renders scenes to PNG. Each scene is written as a test, so it is played through the same fixtures and taps as one,
// and fails aloud when it no longer gets where it meant to.
#include <gtest/gtest.h>

#include <iostream>

#include "support/Screenshot.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2 && !GTEST_FLAG_GET(list_tests)) {
    std::cerr << "usage: screenshots DIR [--gtest_filter=SCENES]\n";
    return 2;
  }
  if (argc == 2) Poker::Testing::screenshotFolder = argv[1];
  return RUN_ALL_TESTS();
}
