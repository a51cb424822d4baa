# The settings screen: its view model and one QML file per section.
execute_process(COMMAND git rev-list --count HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE DAYSPARK_BUILD_VERSION
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
configure_file(settings/appversion.h.in ${CMAKE_CURRENT_BINARY_DIR}/settings/appversion.h @ONLY)

target_sources(dayspark_screens PRIVATE
    settings/settingsviewmodel.h settings/settingsviewmodel.cpp)
target_include_directories(dayspark_screens PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR}/settings ${CMAKE_CURRENT_BINARY_DIR}/settings)

set_source_files_properties(settings/ThemeSymbol.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(dayspark_screens
    QML_FILES
        settings/ThemeSymbol.qml
        settings/SettingsView.qml
        settings/SettingsSheet.qml
        settings/SettingsSection.qml
        settings/SettingsRow.qml
        settings/PillButton.qml
        settings/AppearanceSection.qml
        settings/HapticsSection.qml
        settings/NotificationsSection.qml
        settings/FeedbackSection.qml
        settings/VersionFooter.qml
        settings/ThemePickerTray.qml
        settings/CardStyleTray.qml
        settings/MailNotAvailableAlert.qml)
