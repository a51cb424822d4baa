# The settings' section for syncing with the user's calendar account, over the sync library's
# account interface. Paths are relative to screens/.
target_sources(dayspark_screens PRIVATE
    sync/syncsettingsviewmodel.h sync/syncsettingsviewmodel.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/sync)
target_link_libraries(dayspark_screens PUBLIC dayspark_sync)
qt_target_qml_sources(dayspark_screens QML_FILES
    sync/SyncSection.qml)
