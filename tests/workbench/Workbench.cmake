# The main window, driven through its real controls.
add_executable(workbench_tests
    ${CMAKE_CURRENT_LIST_DIR}/main/WorkbenchFixture.h
    ${CMAKE_CURRENT_LIST_DIR}/main/ShownDocument.h
    ${CMAKE_CURRENT_LIST_DIR}/main/StartupStateTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/BindingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/ResultScreensTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/ScenarioFileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/ShellTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/ChartsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/PrintingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/ViewPropertyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/ExploreWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main/SweepTableModelTest.cpp
)
target_include_directories(workbench_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/main)
target_link_libraries(workbench_tests PRIVATE morvane_workbench morvane_qttestmain GTest::gtest)
gtest_discover_tests(workbench_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
