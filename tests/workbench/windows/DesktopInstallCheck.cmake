# Installs the desktop files into PREFIX and checks that they are complete and valid:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DRELEASE_VERSION=... -DRELEASE_DATE=... [-DAPPSTREAMCLI=...]
#         [-DUPDATE_MIME_DATABASE=...] [-DDESKTOP_FILE_VALIDATE=...] -P DesktopInstallCheck.cmake
# The validators are optional: a machine without them checks the rest.
cmake_minimum_required(VERSION 3.25)

function(fail)
    string(JOIN "" text ${ARGN})
    message(FATAL_ERROR "${text}")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --component desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    fail("install failed: ${output}")
endif()

file(GLOB desktop_files "${PREFIX}/share/applications/*.desktop")
list(LENGTH desktop_files count)
if(NOT count EQUAL 1)
    fail("expected one desktop file, found: ${desktop_files}")
endif()
get_filename_component(app_id "${desktop_files}" NAME_WLE)

foreach(path
        share/metainfo/${app_id}.metainfo.xml
        share/mime/packages/${app_id}.xml
        share/icons/hicolor/scalable/apps/${app_id}.svg
        share/icons/hicolor/256x256/apps/${app_id}.png
        share/icons/hicolor/48x48/apps/${app_id}.png)
    if(NOT EXISTS "${PREFIX}/${path}")
        fail("not installed: ${path}")
    endif()
endforeach()

file(STRINGS "${desktop_files}" lines)
foreach(expected "Exec=morvane %f" "MimeType=application/x-morvane-scenario;" "Icon=${app_id}" "Type=Application")
    if(NOT expected IN_LIST lines)
        fail("the desktop file lacks the line '${expected}'")
    endif()
endforeach()

file(READ "${PREFIX}/share/metainfo/${app_id}.metainfo.xml" metainfo)
foreach(expected "<id>${app_id}</id>" "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>"
                 "<mediatype>application/x-morvane-scenario</mediatype>"
                 "<release version=\"${RELEASE_VERSION}\" date=\"${RELEASE_DATE}\"/>")
    string(FIND "${metainfo}" "${expected}" at)
    if(at LESS 0)
        fail("the metainfo file lacks '${expected}'")
    endif()
endforeach()

# The file type: after the MIME database is built, *.mvz names a Morvane scenario.
if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime" RESULT_VARIABLE result
                    ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("update-mime-database failed: ${output}")
    endif()
    file(STRINGS "${PREFIX}/share/mime/globs2" globs REGEX "morvane")
    if(NOT globs MATCHES "application/x-morvane-scenario:\\*\\.mvz")
        fail("*.mvz is not in the MIME database: ${globs}")
    endif()
endif()

if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${PREFIX}/share/metainfo/${app_id}.metainfo.xml"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("appstreamcli validate: ${output}")
    endif()
endif()

if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop_files}" RESULT_VARIABLE result
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output MATCHES "error|warning")
        fail("desktop-file-validate: ${output}")
    endif()
endif()
message(STATUS "desktop files of ${app_id}: complete and valid")
