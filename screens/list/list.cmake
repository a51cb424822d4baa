# The app shell's event list: its view model, the header, search, filter strip, toasts and the
# screens presented from it. Paths are relative to screens/.
target_sources(dayspark_screens PRIVATE
    list/collapsibleconfiguration.h
    list/scrolltrackingservice.h list/scrolltrackingservice.cpp
    list/eventrowsmodel.h list/eventrowsmodel.cpp
    list/toaststate.h list/toaststate.cpp
    list/eventlistviewmodel.h list/eventlistviewmodel.cpp
    list/gridnavigation.h list/gridnavigation.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/list)
qt_target_qml_sources(dayspark_screens QML_FILES
    list/EventListView.qml
    list/TopBar.qml
    list/NavBarButton.qml
    list/SearchButtonView.qml
    list/SearchBarView.qml
    list/EmptySearchView.qml
    list/TagFilterBar.qml
    list/AddButton.qml
    list/ToastNotification.qml
    list/ToastNotificationModifier.qml)
