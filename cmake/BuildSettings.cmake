# Build settings: the program's identity texts and web addresses. The addresses are empty by
# default: a build for no organisation in particular names none, and the windows then leave out
# or plainly decline what would use them (no helpdesk line, no Website item, no online check).
set(MORVANE_APP_ID "org.example.morvane" CACHE STRING "Desktop application id (reverse domain name)")
# The application name is the window class the window system sees; the desktop entry names it
# as its StartupWMClass, so that docks group the windows with their launcher.
set(MORVANE_APP_NAME "Morvane")
# The version text the program shows and parses, "<name> <version> - <day> <month> <year>": the
# project's name and version and its release date, the month in Dutch.
if(NOT MORVANE_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$")
    message(FATAL_ERROR "MORVANE_RELEASE_DATE '${MORVANE_RELEASE_DATE}' is not YYYY-MM-DD")
endif()
set(_release_year ${CMAKE_MATCH_1})
math(EXPR _release_month "${CMAKE_MATCH_2} - 1")
math(EXPR _release_day "${CMAKE_MATCH_3}")
set(_months januari februari maart april mei juni juli augustus september oktober november december)
list(GET _months ${_release_month} _release_month)
set(MORVANE_VERSION_STRING "${PROJECT_NAME} ${PROJECT_VERSION} - ${_release_day} ${_release_month} ${_release_year}")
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
