#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

// The live countdown payload that the app hands to the live activity service and the widget host
// draws. Both programs read and write the same keyed JSON record, so the keys are a file format:
// never rename one.
struct CountdownAttributes
{
    // The changing part of a live countdown, replaced whole by every update.
    struct ContentState
    {
        QDateTime endDate;
        QString title;
        QString emoji;
        QString colorName; // an EventColor raw value
        bool isCompleted = false;
        std::optional<QDateTime> completionTime; // absent while counting down

        QJsonObject toJson() const;
        // Nothing when a required key is missing or holds something else; a missing or null
        // "completionTime" reads as absent.
        static std::optional<ContentState> fromJson(const QJsonObject &object);

        friend bool operator==(const ContentState &, const ContentState &) = default;
    };

    QUuid eventID;

    QJsonObject toJson() const;
    static std::optional<CountdownAttributes> fromJson(const QJsonObject &object);

    friend bool operator==(const CountdownAttributes &, const CountdownAttributes &) = default;
};

size_t qHash(const CountdownAttributes::ContentState &state, size_t seed = 0);
size_t qHash(const CountdownAttributes &attributes, size_t seed = 0);
