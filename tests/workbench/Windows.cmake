# The start, product-support and manual windows and the pictures.
add_executable(windows_tests
    windows/StartWindowTest.cpp
    windows/HelpWindowsTest.cpp
    windows/WindowLayoutTest.cpp
    windows/PicturesTest.cpp
)
target_link_libraries(windows_tests PRIVATE morvane_windows morvane_qttestmain GTest::gtest)
gtest_discover_tests(windows_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The desktop files as installed: complete, and valid where the validators are present.
find_program(MORVANE_APPSTREAMCLI appstreamcli)
find_program(MORVANE_UPDATE_MIME_DATABASE update-mime-database)
find_program(MORVANE_DESKTOP_FILE_VALIDATE desktop-file-validate)
set(_validators)
foreach(_tool APPSTREAMCLI UPDATE_MIME_DATABASE DESKTOP_FILE_VALIDATE)
    if(MORVANE_${_tool})
        list(APPEND _validators -D${_tool}=${MORVANE_${_tool}})
    endif()
endforeach()
add_test(NAME DesktopInstall.CompleteAndValid
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/desktop-install
                 ${_validators} -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/DesktopInstallCheck.cmake)
