// Watches the X screen for the app-level benchmark and tells when a program's window was fully drawn:
// what a user sees, not what the program says about itself. It grabs the whole screen every 25 ms
// until its standard input closes, then takes the last grab as the settled picture and prints the
// moment of the earliest grab from which on every grab matches it.
//
// Ticking texts (a countdown's seconds) never settle; the places that changed during the last
// 2.2 seconds are left out of the comparison, so two ticks are seen and only they are forgiven.
//
//   appbench_watch        prints "ready", "change <ms>" whenever the picture changes, then, after
//                         its input closes:
//                         "grabs <count>", "first <ms>" (first change on screen) and
//                         "drawn <ms>" (ms since the epoch), or "drawn none"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// Blocks of 4 x 4 pixels, grey: small enough to keep seconds of grabs, fine enough to see a digit.
constexpr int block = 4;
// A change smaller than this (of 255) is noise of scaling or dithering, not a different picture.
constexpr int tolerance = 6;
constexpr qint64 tickWindowMs = 2200;

struct Grab
{
    qint64 at;
    std::vector<quint8> cells;
};

std::vector<quint8> reduce(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width() / block;
    const int height = rgb.height() / block;
    std::vector<quint8> cells(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int dy = 0; dy < block; ++dy) {
                const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y * block + dy));
                for (int dx = 0; dx < block; ++dx) {
                    const QRgb pixel = line[x * block + dx];
                    sum += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
                }
            }
            cells[size_t(y) * size_t(width) + size_t(x)] = quint8(sum / (3 * block * block));
        }
    }
    return cells;
}

bool differs(quint8 a, quint8 b)
{
    return std::abs(int(a) - int(b)) > tolerance;
}

void report(const std::vector<Grab> &grabs)
{
    std::printf("grabs %zu\n", grabs.size());
    if (grabs.size() < 2) {
        std::printf("first none\ndrawn none\n");
        return;
    }
    const Grab &blank = grabs.front();
    const Grab &settled = grabs.back();
    const size_t count = settled.cells.size();

    qint64 first = -1;
    for (const Grab &grab : grabs) {
        size_t changed = 0;
        for (size_t i = 0; i < count; ++i)
            changed += differs(grab.cells[i], blank.cells[i]);
        if (changed > 0) {
            first = grab.at;
            break;
        }
    }

    std::vector<bool> ticking(count, false);
    for (const Grab &grab : grabs) {
        if (grab.at < settled.at - tickWindowMs)
            continue;
        for (size_t i = 0; i < count; ++i)
            ticking[i] = ticking[i] || differs(grab.cells[i], settled.cells[i]);
    }

    // A handful of cells may flicker (a cursor, a rounding of a blend) without the picture changing.
    const size_t allowance = std::max<size_t>(8, count / 5000);
    size_t earliest = grabs.size() - 1;
    for (size_t g = grabs.size(); g-- > 0;) {
        size_t changed = 0;
        for (size_t i = 0; i < count; ++i)
            changed += !ticking[i] && differs(grabs[g].cells[i], settled.cells[i]);
        if (changed > allowance)
            break;
        earliest = g;
    }
    if (first < 0)
        std::printf("first none\ndrawn none\n");
    else
        std::printf("first %lld\ndrawn %lld\n", static_cast<long long>(first),
            static_cast<long long>(grabs[earliest].at));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "appbench_watch: no screen\n");
        return 1;
    }

    std::vector<Grab> grabs;
    auto grabOnce = [&] {
        const qint64 at = QDateTime::currentMSecsSinceEpoch();
        grabs.push_back({ at, reduce(screen->grabWindow(0).toImage()) });
        if (grabs.size() < 2)
            return;
        // Told as it happens, so that a harness can wait for a program that reports nothing itself
        // until its picture has stood still.
        const std::vector<quint8> &now = grabs.back().cells;
        const std::vector<quint8> &before = grabs[grabs.size() - 2].cells;
        size_t changed = 0;
        for (size_t i = 0; i < now.size(); ++i)
            changed += differs(now[i], before[i]);
        if (changed > std::max<size_t>(8, now.size() / 5000)) {
            std::printf("change %lld\n", static_cast<long long>(at));
            std::fflush(stdout);
        }
    };
    grabOnce();

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, grabOnce);
    timer.start(25);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0)
            return;
        timer.stop();
        input.setEnabled(false);
        grabOnce();
        report(grabs);
        std::fflush(stdout);
        QCoreApplication::quit();
    });

    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
