# Sharing an event as a picture: the picture, its renderer, the share screen and our share panel
# (save, copy, open). Paths are relative to screens/.
target_sources(dayspark_screens PRIVATE
    share/shareimageservice.h share/shareimageservice.cpp
    share/sharesheetviewmodel.h share/sharesheetviewmodel.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/share)
qt_target_qml_sources(dayspark_screens QML_FILES
    share/ShareCardView.qml
    share/ShareSheetView.qml
    share/SharePanel.qml)
