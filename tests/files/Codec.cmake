# Scenario file codec tests: plain C++, no Qt.
add_executable(codec_tests
    ScenarioCodecExtendedTest.cpp
    ScenarioCodecValueTest.cpp
    ScenarioCodecFileTest.cpp
    SafeFileTest.cpp
)
target_link_libraries(codec_tests PRIVATE morvane_codec GTest::gtest_main)
target_include_directories(codec_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_compile_definitions(codec_tests PRIVATE CODEC_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/../data")
gtest_discover_tests(codec_tests DISCOVERY_MODE PRE_TEST)
