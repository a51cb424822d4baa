# Pieces several screens share: tag chips and their flow layout, the floating tray, the card style
# of the screens that draw an event card.
target_sources(dayspark_screens PRIVATE
    components/tagflow.h components/tagflow.cpp
    components/taglayout.h components/taglayout.cpp
    components/trayconfig.h
    components/cardstyledviewmodel.h components/cardstyledviewmodel.cpp)

qt_target_qml_sources(dayspark_screens
    QML_FILES
        components/TagChipView.qml
        components/FloatingTray.qml
        components/SymbolMenuItem.qml)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/components)
