# Picking an event's tags and managing them: the tag section of the add screen and the sheet behind its
# "View All", each over a view model. Paths are relative to screens/.
target_sources(dayspark_screens PRIVATE
    tags/tagpicking.h tags/tagpicking.cpp
    tags/tagchoicesmodel.h tags/tagchoicesmodel.cpp
    tags/tagpickerviewmodel.h tags/tagpickerviewmodel.cpp
    tags/tagselectionviewmodel.h tags/tagselectionviewmodel.cpp
    tags/tagmanagementviewmodel.h tags/tagmanagementviewmodel.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tags)
qt_target_qml_sources(dayspark_screens QML_FILES
    tags/TagSelectionView.qml
    tags/TagManagementSheet.qml
    tags/TagCreationField.qml
    tags/TagRow.qml
    tags/DeleteTagDialog.qml)
