#pragma once

#include "qmloptions.h"
#include "userpreferences.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The part of a screen's view model that draws an event card in the style the user picked: the
// preferences the style is read from, and the style, announced again whenever another is picked.
class CardStyledViewModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    // Set by the screen from the app's singletons.
    Q_PROPERTY(UserPreferences *userPreferences READ userPreferences WRITE setUserPreferences NOTIFY
            userPreferencesChanged)
    Q_PROPERTY(EventCardStyleQml::Value cardStyle READ cardStyle NOTIFY cardStyleChanged)

public:
    explicit CardStyledViewModel(QObject *parent = nullptr);

    UserPreferences *userPreferences() const { return m_userPreferences; }
    void setUserPreferences(UserPreferences *preferences);
    // The simple style while there are no preferences.
    EventCardStyleQml::Value cardStyle() const;

signals:
    void userPreferencesChanged();
    void cardStyleChanged();

private:
    QPointer<UserPreferences> m_userPreferences;
    QMetaObject::Connection m_cardStyleConnection;
};
