# The event cards in their three styles and the pieces they are built from. Paths are relative to
# screens/.
qt_target_qml_sources(dayspark_screens
    QML_FILES
        cards/EventCardManager.qml
        cards/SimpleCardView.qml
        cards/GradientCardView.qml
        cards/ModernCardView.qml
        cards/EventCardContainer.qml
        cards/EventCardHeader.qml
        cards/SimpleAddEventInfo.qml
        cards/GradientAddEventInfo.qml
        cards/CardCaption.qml
        cards/EmojiCircle.qml
        cards/RoundedGradient.qml)
