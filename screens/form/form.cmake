# The add and edit form: its view model, the editable cards, the sections below them and the two
# trays. Paths are relative to screens/.
target_sources(dayspark_screens PRIVATE
    form/addeventviewmodel.h form/addeventviewmodel.cpp
    form/monthgrid.h form/monthgrid.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/form)
# The widget sample: the widget's own view, phrase and date label.
target_link_libraries(dayspark_screens PUBLIC dayspark_widget dayspark_widgetqml dayspark_widgetqmlplugin)
qt_target_qml_sources(dayspark_screens
    QML_FILES
        form/AddEventView.qml
        form/AddSimpleEventCardView.qml
        form/AddGradientEventCardView.qml
        form/AddModernEventCardView.qml
        form/EmojiButton.qml
        form/DateControl.qml
        form/EventTitleField.qml
        form/ColorSwatchSection.qml
        form/TimeDisplaySettingsView.qml
        form/ModeOptionView.qml
        form/UnitSelectionButton.qml
        form/WidgetPreviewSection.qml
        form/ReminderSection.qml
        form/EmojiPickerSheet.qml
        form/DatePickerSheet.qml
        form/KeyboardDismissModifier.qml)
