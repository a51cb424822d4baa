# The started and completed notices with their confetti, and the offer of a live countdown.
target_sources(dayspark_screens PRIVATE
    notices/confettiparticles.h notices/confettiparticles.cpp
    notices/noticedates.h notices/noticedates.cpp
    notices/promptcountdown.h notices/promptcountdown.cpp)
target_link_libraries(dayspark_screens PUBLIC ICU::i18n)

qt_target_qml_sources(dayspark_screens
    QML_FILES
        notices/NoticeBox.qml
        notices/EventStartedView.qml
        notices/EventCompletionView.qml
        notices/ConfettiView.qml
        notices/ConfettiParticleView.qml
        notices/FireworkParticle.qml
        notices/LiveActivityPromptView.qml
        notices/LiveActivityPromptSheet.qml)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/notices)
