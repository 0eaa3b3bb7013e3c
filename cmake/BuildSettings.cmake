# Build settings: the program's identity texts and web addresses. The addresses are empty by
# default: a build for no organisation in particular names none, and the windows then leave out
# or plainly decline what would use them (no helpdesk line, no Website item, no online check).
set(MORVANE_APP_ID "org.example.morvane" CACHE STRING "Desktop application id (reverse domain name)")
# The application name is the window class the window system sees; the desktop entry names it
# as its StartupWMClass, so that docks group the windows with their launcher.
set(MORVANE_APP_NAME "Morvane")
set(MORVANE_VERSION_STRING "Morvane 2011.00 - 16 augustus 2011" CACHE STRING "Product name, version and release date")
set(MORVANE_WEB_ADDRESS "" CACHE STRING "Project web site, without scheme; empty: none")
set(MORVANE_DOWNLOAD_ADDRESS "" CACHE STRING "Download page, without scheme; empty: none")
set(MORVANE_VERSION_ADDRESS "" CACHE STRING "Folder of the version file on the web server (host and path, without scheme); empty: no online check")
set(MORVANE_VERSION_FILE "versie.txt" CACHE STRING "Name of the version file")
set(MORVANE_VERSION_TIMEOUT_MS 5000 CACHE STRING "Time the version check waits for the server, milliseconds")
set(MORVANE_VERSION_MAX_BYTES 65536 CACHE STRING "Largest version file accepted, bytes")
set(MORVANE_HELPDESK "" CACHE STRING "Helpdesk e-mail address; empty: none")
set(MORVANE_DEVELOPER "The Morvane project" CACHE STRING "Who develops the program")
set(MORVANE_INSTITUTE "The Morvane project" CACHE STRING "Developing institute named in the credits")
set(MORVANE_CREDITS_LINE1 "Morvane was developed by the Morvane project as a grazing decision-support tool." CACHE STRING "Report credits, line 1")
set(MORVANE_CREDITS_LINE2 "Model and program: the Morvane project team." CACHE STRING "Report credits, line 2")
set(MORVANE_CREDITS_LINE3 "The project is funded by its participants." CACHE STRING "Report credits, line 3")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(morvane_buildsettings INTERFACE)
target_include_directories(morvane_buildsettings INTERFACE ${CMAKE_BINARY_DIR})
