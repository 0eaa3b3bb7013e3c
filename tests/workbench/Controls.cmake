# The spin edit, the string grid, the day-month edit and the recent-files menu, driven through
# real key and mouse input.
add_executable(controls_tests
    ${CMAKE_CURRENT_LIST_DIR}/SpinEditControlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringGridControlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringGridFrozenTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DayMonthEditTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecentFilesMenuTest.cpp
)
target_link_libraries(controls_tests PRIVATE morvane_controls morvane_workbench morvane_qttestmain GTest::gtest)
gtest_discover_tests(controls_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
