# The plain INI file, the settings file's location and the recent-files menu.
# This folder is configured before the top level looks for Qt, so it looks for itself.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(morvane_history STATIC
    IniFile.h IniFile.cpp
    SettingsFile.h SettingsFile.cpp
    uNxFilehist.h uNxFilehist.cpp)
set_target_properties(morvane_history PROPERTIES AUTOMOC ON)
target_include_directories(morvane_history PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(morvane_history PUBLIC Qt6::Widgets)
