# The onboarding: pages, the clip player's rules, and the six clips (made by
# scripts/make-onboarding-clips) with a still of each for when a clip cannot play: the English ones in
# clips/, those of every other language with clips in clips/<language>/.
target_sources(dayspark_screens PRIVATE
    onboarding/onboardingpage.h onboarding/onboardingpage.cpp
    onboarding/onboardingviewmodel.h onboarding/onboardingviewmodel.cpp
    onboarding/onboardingvideocoordinator.h onboarding/onboardingvideocoordinator.cpp)
target_include_directories(dayspark_screens PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/onboarding)

set(dayspark_onboarding_clips CreateEvent ChooseStyle ShareMoment Widget Reminders RealTimeLiveActivity)
set(dayspark_onboarding_clip_files)
foreach(language "" de/)
    foreach(clip IN LISTS dayspark_onboarding_clips)
        foreach(ext mp4 png)
            if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/onboarding/clips/${language}${clip}.${ext})
                list(APPEND dayspark_onboarding_clip_files onboarding/clips/${language}${clip}.${ext})
            endif()
        endforeach()
    endforeach()
endforeach()

qt_target_qml_sources(dayspark_screens
    QML_FILES
        onboarding/OnboardingView.qml
        onboarding/OnboardingPageView.qml
        onboarding/OnboardingVideoPlayer.qml
        onboarding/OnboardingNotificationSection.qml
        onboarding/OnboardingPageIndicator.qml
    RESOURCES ${dayspark_onboarding_clip_files})
