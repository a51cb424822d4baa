/*
 * Runs the card QML tests, one ScreenTestApp per engine, each given a CardFixtures bound to the
 * newest app.
 */
#include "cardfixtures.h"
#include "quicktestsetup.h"
#include "screentestapp.h"

#include <QtQuickTest>

using Run = ScreenTestApp;

class Setup : public AppQuickTestSetup<Run>
{
    void registerTypes() override
    {
        provide<CardFixtures>(
            "Dayspark.CardFixtures", "CardFixtures", [this] { return new CardFixtures(newest().app); });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_cards, Setup)
