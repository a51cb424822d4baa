# The settings' section for calendar files and backups, over the transfer library. Paths are
# relative to screens/.
target_sources(dayspark_screens PRIVATE
    transfer/importpreviewmodel.h transfer/importpreviewmodel.cpp
    transfer/calendarandbackupviewmodel.h transfer/calendarandbackupviewmodel.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/transfer)
target_link_libraries(dayspark_screens PUBLIC dayspark_transfer)
qt_target_qml_sources(dayspark_screens QML_FILES
    transfer/CalendarAndBackupSection.qml)
