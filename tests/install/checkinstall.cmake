# Run by CTest: cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=bin -DDATADIR=share -DMANDIR=share/man
#   -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DGROFF=... -DSOURCE_DIR=... -P checkinstall.cmake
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

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI GROFF)
    if(NOT ${tool})
        message(FATAL_ERROR "${tool} not found: scripts/setup installs desktop-file-utils, appstream and groff-base")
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
    "${PREFIX}/${DATADIR}/dayspark/translations/dayspark_de.qm"
    "${PREFIX}/${MANDIR}/man1/Countdown.1"
    "${PREFIX}/${MANDIR}/man1/Dialface.1")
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

# Pedantic: only the two hints named here may remain. The component id has capitals since it is the
# desktop entry's and the bus name's, which cannot change; AppStream 0.16 does not know <developer> yet
# (1.0 does), so the metainfo carries <developer_name> beside it.
execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net --no-color "${metainfo}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    fail("appstreamcli validate --pedantic: exit ${rc}\n${out}")
endif()
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" hints "${out}")
foreach(hint IN LISTS hints)
    string(STRIP "${hint}" hint)
    if(NOT hint MATCHES "^P: app\\.dayspark\\.Countdown:[0-9]+: cid-contains-uppercase-letter"
            AND NOT hint MATCHES "^I: app\\.dayspark\\.Countdown:[0-9]+: unknown-tag developer$")
        fail("appstreamcli validate --pedantic: ${hint}")
    endif()
endforeach()

# What a software centre needs of the metainfo.
file(READ "${metainfo}" component)
foreach(needed "<project_license>[^<]+</project_license>" "<url type=\"homepage\">https://"
        "<developer id=\"[a-z.]+\">" "<color type=\"primary\" scheme_preference=\"light\">#"
        "<color type=\"primary\" scheme_preference=\"dark\">#" "<translation type=\"qt\">dayspark</translation>")
    if(NOT component MATCHES "${needed}")
        fail("metainfo lacks ${needed}")
    endif()
endforeach()
string(REGEX MATCH "<summary>([^<]*)</summary>" summary "${component}")
string(LENGTH "${CMAKE_MATCH_1}" summaryLength)
if(summaryLength GREATER 35)
    fail("metainfo summary of ${summaryLength} characters: ${CMAKE_MATCH_1}")
endif()
# Every screenshot is one of data/screenshots/, as large as it says, and at most 1000 x 700.
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>" images
    "${component}")
if(NOT images)
    fail("metainfo has no screenshots")
endif()
foreach(image IN LISTS images)
    string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)<" _ "${image}")
    set(width ${CMAKE_MATCH_1})
    set(height ${CMAKE_MATCH_2})
    set(png "${SOURCE_DIR}/data/screenshots/${CMAKE_MATCH_3}")
    if(width GREATER 1000 OR height GREATER 700)
        fail("screenshot ${CMAKE_MATCH_3} is ${width}x${height}, larger than 1000x700")
    endif()
    if(NOT EXISTS "${png}")
        fail("screenshot ${CMAKE_MATCH_3} is not in data/screenshots")
        continue()
    endif()
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 widthHex)
    string(SUBSTRING "${header}" 8 8 heightHex)
    math(EXPR pngWidth "0x${widthHex}")
    math(EXPR pngHeight "0x${heightHex}")
    if(NOT pngWidth EQUAL width OR NOT pngHeight EQUAL height)
        fail("screenshot ${CMAKE_MATCH_3} is ${pngWidth}x${pngHeight}, the metainfo says ${width}x${height}")
    endif()
endforeach()
# The metainfo together with the desktop entry and icon it points at, as a software centre sees them.
check_run("appstreamcli validate-tree" "" "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}")

# The manual pages read without a warning and tell of every option the programs list.
foreach(program Countdown Dialface)
    set(page "${PREFIX}/${MANDIR}/man1/${program}.1")
    execute_process(COMMAND "${GROFF}" -man -Tutf8 -ww -z "${page}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
        fail("${program}.1 does not read cleanly: ${out}")
    endif()
    file(READ "${page}" roff)
    string(REPLACE "\\-" "-" roff "${roff}")
    execute_process(COMMAND "${PREFIX}/${BINDIR}/${program}" --help OUTPUT_VARIABLE help ERROR_QUIET)
    string(REGEX MATCHALL "\n  --[a-z-]+" options "${help}")
    foreach(option IN LISTS options)
        string(STRIP "${option}" option)
        string(FIND "${roff}" "\\fB${option}\\fR" at)
        if(NOT option STREQUAL "--help-all" AND at EQUAL -1)
            fail("${program}.1 does not tell of ${option}")
        endif()
    endforeach()
endforeach()

# The installed programs start with what the prefix holds: their QML is compiled in.
check_run("installed Countdown --self-test" "" "${PREFIX}/${BINDIR}/Countdown" --self-test)
check_run("installed Dialface --self-test" "" "${PREFIX}/${BINDIR}/Dialface" --self-test)
check_run("installed Dialface --phrase" "" "${PREFIX}/${BINDIR}/Dialface" --phrase)
if(NOT out STREQUAL "No Event Data\n")
    fail("installed Dialface --phrase over no store printed: ${out}")
endif()
