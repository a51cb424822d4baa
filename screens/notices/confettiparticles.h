#pragma once

#include "qmloptions.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One piece of confetti: it starts at the centre of the area and flies out to `finalPosition` (unit
// coordinates of the area, which may lie outside it), `delay` seconds after the burst starts.
struct ConfettiParticle
{
    QUuid id;
    QColor color;
    QPointF initialPosition;
    QPointF finalPosition;
    double scale = 1;
    double delay = 0;
};

// The particles of one confetti burst, made here so that a test can pin the randomness; QML only
// animates them. Each random number is drawn independently and uniformly from its range.
class ConfettiParticles : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor eventColor MEMBER m_eventColor NOTIFY eventColorChanged)
    // The colour every particle takes on a gradient card, where the event colour would not show.
    Q_PROPERTY(QColor gradientColor MEMBER m_gradientColor NOTIFY gradientColorChanged)
    Q_PROPERTY(EventCardStyleQml::Value cardStyle MEMBER m_cardStyle NOTIFY cardStyleChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ColorRole,
        InitialPositionRole,
        FinalPositionRole,
        ScaleRole,
        DelayRole
    };

    // The ranges of the particle rule.
    static constexpr double minDistance = 0.3;
    static constexpr double maxDistance = 0.9;
    static constexpr double minScale = 0.5;
    static constexpr double maxScale = 1.5;
    static constexpr double maxDelay = 0.5;

    // Gives a number in [low, high].
    using RandomSource = std::function<double(double low, double high)>;

    explicit ConfettiParticles(QObject *parent = nullptr);

    void setRandomSource(RandomSource source) { m_random = std::move(source); }

    // `count` new particles by the rule, in place of any before.
    Q_INVOKABLE void generate(int count);
    // The burst is over: nothing is left to draw.
    Q_INVOKABLE void clear();

    const QList<ConfettiParticle> &particles() const { return m_particles; }
    ConfettiParticle makeParticle() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void eventColorChanged();
    void gradientColorChanged();
    void cardStyleChanged();
    void countChanged();

private:
    void reset(QList<ConfettiParticle> particles);

    QColor m_eventColor;
    QColor m_gradientColor { 0xFF, 0xCC, 0x00 };
    EventCardStyleQml::Value m_cardStyle = EventCardStyleQml::Gradient;
    RandomSource m_random;
    QList<ConfettiParticle> m_particles;
};
