# The app on the desktop: what a start asks for on the command line and the switch that starts the
# widgets at login. Paths are relative to screens/.
target_sources(dayspark_screens PRIVATE
    desktop/commandlinerequests.h desktop/commandlinerequests.cpp
    desktop/countdowncommandline.h desktop/countdowncommandline.cpp
    desktop/startatloginviewmodel.h desktop/startatloginviewmodel.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
qt_target_qml_sources(dayspark_screens QML_FILES
    desktop/StartAtLoginSwitch.qml)
