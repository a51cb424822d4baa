#pragma once

#include "appservices.h"
#include "manualclock.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The whole app as main() builds it, over a fresh temporary folder, on a clock the test moves and in
// UTC. `standardSuite`, when given, is the standard preference file the app finds at start.
class TestApp
{
public:
    static inline const QDateTime defaultStart { QDate(2026, 3, 5), QTime(10, 0), Qt::UTC };

    explicit TestApp(const QByteArray &standardSuite = {}, const QDateTime &now = defaultStart)
        : clock(now)
        , services(environmentFor(dir, clock, standardSuite))
    {
    }

    QTemporaryDir dir;
    ManualClock clock;
    AppServices services;

private:
    static AppEnvironment environmentFor(
        const QTemporaryDir &dir, const ManualClock &clock, const QByteArray &standardSuite)
    {
        AppEnvironment environment = AppEnvironment::inFolder(dir.path(), &clock);
        if (!standardSuite.isNull()) {
            QFile file(environment.standardSuitePath());
            if (file.open(QIODevice::WriteOnly))
                file.write(standardSuite);
        }
        return environment;
    }
};
