add_executable(info_tests
    ${CMAKE_CURRENT_LIST_DIR}/InfoBoxTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InfoWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VersionFileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VersionCheckTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TinyHttpServer.h ${CMAKE_CURRENT_LIST_DIR}/TinyHttpServer.cpp
)
target_link_libraries(info_tests PRIVATE morvane_info morvane_qttestmain Qt6::Network Qt6::Test)
gtest_discover_tests(info_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 60)
