# The plain INI file, the settings file's location and the recent-files menu.
add_executable(history_tests IniFileTest.cpp NxFilehistTest.cpp)
target_link_libraries(history_tests PRIVATE morvane_history morvane_qttestmain GTest::gtest)
gtest_discover_tests(history_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
