# Program information box and window, online version check.
add_library(morvane_info STATIC
    ${CMAKE_CURRENT_LIST_DIR}/uNxInfobox.h ${CMAKE_CURRENT_LIST_DIR}/uNxInfobox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/uNxInfoFrm.h ${CMAKE_CURRENT_LIST_DIR}/uNxInfoFrm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VersionCheck.h ${CMAKE_CURRENT_LIST_DIR}/VersionCheck.cpp
)
target_include_directories(morvane_info PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(morvane_info PUBLIC Qt6::Widgets Qt6::Network morvane_seam morvane_buildsettings)
