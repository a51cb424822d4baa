/*
 * Keeps one connection to whichever preferences are set, forwarding their style changes as
 * cardStyleChanged; setting other preferences drops the old connection first.
 */
#include "cardstyledviewmodel.h"

CardStyledViewModel::CardStyledViewModel(QObject *parent)
    : QObject(parent)
{
}

void CardStyledViewModel::setUserPreferences(UserPreferences *preferences)
{
    if (preferences == m_userPreferences)
        return;
    // Without this, the previous preferences would keep announcing their style changes here.
    disconnect(m_cardStyleConnection);
    m_userPreferences = preferences;
    if (preferences)
        m_cardStyleConnection = connect(preferences, &UserPreferences::selectedCardStyleChanged, this,
            &CardStyledViewModel::cardStyleChanged);
    emit userPreferencesChanged();
    emit cardStyleChanged();
}

EventCardStyleQml::Value CardStyledViewModel::cardStyle() const
{
    return toQml(m_userPreferences ? m_userPreferences->selectedCardStyle() : EventCardStyle::simple);
}
