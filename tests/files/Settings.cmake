# The plain INI file and the settings file's location.
add_executable(settings_tests IniFileTest.cpp)
target_link_libraries(settings_tests PRIVATE morvane_settings morvane_qttestmain GTest::gtest)
gtest_discover_tests(settings_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
