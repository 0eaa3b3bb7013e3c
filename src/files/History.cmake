# The plain INI file, the settings file's location and the recent-files menu.
add_library(morvane_history STATIC
    IniFile.h IniFile.cpp
    SettingsFile.h SettingsFile.cpp
    uNxFilehist.h uNxFilehist.cpp)
target_include_directories(morvane_history PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(morvane_history PUBLIC Qt6::Widgets)
