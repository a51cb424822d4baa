/*
 * Holds confetti particles in a list model, each flying from the area's centre to a point at a
 * random angle and distance, with a random scale and delay. generate and clear replace the whole
 * list through a model reset, and setRandomSource swaps the number source used by makeParticle.
 */
#include "confettiparticles.h"

#include <QRandomGenerator>

#include <cmath>
#include <numbers>

ConfettiParticles::ConfettiParticles(QObject *parent)
    : QAbstractListModel(parent)
    , m_random([](double low, double high) {
        // The default draws uniformly in [low, high) from the global generator.
        return low + QRandomGenerator::global()->generateDouble() * (high - low);
    })
{
}

ConfettiParticle ConfettiParticles::makeParticle() const
{
    ConfettiParticle particle;
    particle.id = QUuid::createUuid();
    // The colour is fixed when the particle is made; changing eventColor or cardStyle later leaves
    // existing particles as they are.
    particle.color = m_cardStyle == EventCardStyleQml::Gradient ? m_gradientColor : m_eventColor;
    particle.initialPosition = { 0.5, 0.5 };
    const double angle = m_random(0, 2 * std::numbers::pi);
    const double distance = m_random(minDistance, maxDistance);
    // Distance 0.9 at angle 0 lands at (1.4, 0.5), past the right edge of the area.
    particle.finalPosition = { 0.5 + distance * std::cos(angle), 0.5 + distance * std::sin(angle) };
    particle.scale = m_random(minScale, maxScale);
    particle.delay = m_random(0, maxDelay);
    return particle;
}

void ConfettiParticles::generate(int count)
{
    QList<ConfettiParticle> particles;
    // A negative count reserves nothing and, as the loop never runs, empties the burst.
    particles.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        particles.append(makeParticle());
    reset(std::move(particles));
}

void ConfettiParticles::clear()
{
    reset({});
}

void ConfettiParticles::reset(QList<ConfettiParticle> particles)
{
    // count is announced only when the size differs, though the model reset is always signalled.
    const bool countChanges = particles.size() != m_particles.size();
    beginResetModel();
    m_particles = std::move(particles);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int ConfettiParticles::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_particles.size());
}

QVariant ConfettiParticles::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ConfettiParticle &particle = m_particles.at(index.row());
    switch (role) {
    case IdRole:
        // Ids reach QML as uppercase text without braces.
        return particle.id.toString(QUuid::WithoutBraces).toUpper();
    case ColorRole:
        return particle.color;
    case InitialPositionRole:
        return particle.initialPosition;
    case FinalPositionRole:
        return particle.finalPosition;
    case ScaleRole:
        return particle.scale;
    case DelayRole:
        return particle.delay;
    default:
        return {};
    }
}

QHash<int, QByteArray> ConfettiParticles::roleNames() const
{
    return {
        { IdRole, "particleId" },
        { ColorRole, "particleColor" },
        { InitialPositionRole, "initialPosition" },
        { FinalPositionRole, "finalPosition" },
        { ScaleRole, "particleScale" },
        { DelayRole, "delay" },
    };
}
