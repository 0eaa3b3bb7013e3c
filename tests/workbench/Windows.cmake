# The start, product-support and manual windows, the version texts and the pictures.
add_executable(windows_tests
    windows/VersionTextTest.cpp
    windows/StartWindowTest.cpp
    windows/HelpWindowsTest.cpp
    windows/WindowLayoutTest.cpp
    windows/PicturesTest.cpp
)
target_link_libraries(windows_tests PRIVATE morvane_windows morvane_qttestmain GTest::gtest)
gtest_discover_tests(windows_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
