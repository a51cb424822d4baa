# The detail screen of one event: its view model and views. Paths are relative to screens/.
target_sources(dayspark_screens PRIVATE
    detail/eventdetailviewmodel.h detail/eventdetailviewmodel.cpp
    detail/eventconflicts.h detail/eventconflicts.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/detail)
qt_target_qml_sources(dayspark_screens QML_FILES
    detail/EventDetailView.qml
    detail/DetailRow.qml
    detail/EventActionSheets.qml)
