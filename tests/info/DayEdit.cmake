# The day-month edit: display format, the check on leaving, dates.
add_executable(dayedit_tests ${CMAKE_CURRENT_LIST_DIR}/DayEditTest.cpp)
target_link_libraries(dayedit_tests PRIVATE morvane_dayedit morvane_qttestmain GTest::gtest)
gtest_discover_tests(dayedit_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
