# The plain INI file and the settings file's location (Qt Core); kept files are written
# through the codec's safe file.
add_library(morvane_settings STATIC
    IniFile.h IniFile.cpp
    SettingsFile.h SettingsFile.cpp)
target_include_directories(morvane_settings PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(morvane_settings PUBLIC Qt6::Core PRIVATE morvane_codec)
