# Run by CTest: cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=bin -DDATADIR=share
#   -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P checkinstall.cmake
cmake_minimum_required(VERSION 3.24)

# Every failure is reported and the script goes on, so that one run shows all of them.
macro(fail message)
    message(SEND_ERROR "${message}")
endmacro()

# Runs a command; its output is kept in `out`, and a non-zero exit or any line matching `bad` fails.
function(check_run what bad)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(out "${out}" PARENT_SCOPE)
    if(NOT rc EQUAL 0)
        message(SEND_ERROR "${what}: exit ${rc}\n${out}")
    elseif(NOT bad STREQUAL "" AND out MATCHES "${bad}")
        message(SEND_ERROR "${what}: complains\n${out}")
    endif()
endfunction()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT ${tool})
        message(FATAL_ERROR "${tool} not found: scripts/setup installs desktop-file-utils and appstream")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
check_run("cmake --install" "" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}")

set(apps "${PREFIX}/${DATADIR}/applications")
set(icons "${PREFIX}/${DATADIR}/icons/hicolor")
set(metainfo "${PREFIX}/${DATADIR}/metainfo/app.dayspark.Countdown.metainfo.xml")
set(expected
    "${PREFIX}/${BINDIR}/Countdown"
    "${PREFIX}/${BINDIR}/Dialface"
    "${apps}/app.dayspark.Countdown.desktop"
    "${apps}/app.dayspark.Dialface.desktop"
    "${metainfo}"
    "${icons}/scalable/apps/app.dayspark.Countdown.svg"
    "${PREFIX}/${DATADIR}/dayspark/translations/dayspark_de.qm")
foreach(file IN LISTS expected)
    if(NOT EXISTS "${file}")
        fail("not installed: ${file}")
    endif()
endforeach()

# Each PNG is as large as the folder it sits in says (the width and height of a PNG's header).
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
    set(png "${icons}/${size}x${size}/apps/app.dayspark.Countdown.png")
    if(NOT EXISTS "${png}")
        fail("not installed: ${png}")
        continue()
    endif()
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 widthHex)
    string(SUBSTRING "${header}" 8 8 heightHex)
    math(EXPR width "0x${widthHex}")
    math(EXPR height "0x${heightHex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        fail("${png} is ${width}x${height}")
    endif()
endforeach()

foreach(entry app.dayspark.Countdown app.dayspark.Dialface)
    set(desktop "${apps}/${entry}.desktop")
    check_run("desktop-file-validate ${entry}" "(error|warning):" "${DESKTOP_FILE_VALIDATE}" "${desktop}")
    # Every command the entry and its actions start is an installed program.
    file(STRINGS "${desktop}" execs REGEX "^Exec=")
    foreach(exec IN LISTS execs)
        string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
        if(NOT EXISTS "${PREFIX}/${BINDIR}/${program}")
            fail("${entry}: ${exec} starts a program that is not installed")
        endif()
    endforeach()
    file(STRINGS "${desktop}" icon REGEX "^Icon=")
    string(REGEX REPLACE "^Icon=" "" icon "${icon}")
    if(NOT EXISTS "${icons}/scalable/apps/${icon}.svg")
        fail("${entry}: no icon ${icon} in the hicolor theme")
    endif()
endforeach()

check_run("appstreamcli validate" "" "${APPSTREAMCLI}" validate --no-net "${metainfo}")
# The metainfo together with the desktop entry and icon it points at, as a software centre sees them.
check_run("appstreamcli validate-tree" "" "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}")

# The installed programs start with what the prefix holds: their QML is compiled in.
check_run("installed Countdown --self-test" "" "${PREFIX}/${BINDIR}/Countdown" --self-test)
check_run("installed Dialface --self-test" "" "${PREFIX}/${BINDIR}/Dialface" --self-test)
check_run("installed Dialface --phrase" "" "${PREFIX}/${BINDIR}/Dialface" --phrase)
if(NOT out STREQUAL "No Event Data\n")
    fail("installed Dialface --phrase over no store printed: ${out}")
endif()
