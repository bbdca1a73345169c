#include "tests/desktop/window_manager/x_desktop.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace xdesktop {

namespace {

constexpr int kToolTimeoutMs = 20000;
constexpr int kEndTimeoutMs = 3000;
constexpr int kSettleTimeoutMs = 3000;
constexpr int kFrameGapMs = 100;
constexpr int kHexBase = 16;
constexpr int kMostPropertyBytes = 16 * 1024 * 1024;
// Fields of /proc/PID/stat after the command name: state is the first, utime the twelfth.
constexpr int kUserTimeField = 11;
constexpr int kSystemTimeField = 12;

QString id(Window window) {
    return QString::number(window);
}

// "0x600010" or "6291472".
Window parseWindow(const QString& text) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    const Window window = trimmed.startsWith(QLatin1String("0x"))
                              ? trimmed.mid(2).toULongLong(&ok, kHexBase)
                              : trimmed.toULongLong(&ok);
    return ok ? window : 0;
}

// The window ids a property lists: "window id # 0x600006, 0x600010".
QList<Window> windowsIn(const QString& line) {
    const qsizetype hash = line.indexOf(QLatin1Char('#'));
    QList<Window> windows;
    if (hash < 0) {
        return windows;
    }
    for (const QString& item : line.mid(hash + 1).split(QLatin1Char(','))) {
        if (const Window window = parseWindow(item)) {
            windows << window;
        }
    }
    return windows;
}

QList<Window> rootWindows(const QString& name) {
    return windowsIn(run(QStringLiteral("xprop"), {QStringLiteral("-root"), name}));
}

QString exactTitle(const QString& title) {
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

}  // namespace

Program::Program(const QStringList& arguments) {
    process_.setProgram(qEnvironmentVariable("TOUSHIKI_BINARY"));
    process_.setArguments(arguments);
    process_.start();
    process_.waitForStarted();
}

Program::~Program() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(kEndTimeoutMs)) {
            process_.kill();
            process_.waitForFinished(kEndTimeoutMs);
        }
    }
}

QString Program::standardError() {
    error_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return error_;
}

std::chrono::milliseconds Program::processorTime() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process_.processId()));
    if (!stat.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString line = QString::fromLatin1(stat.readAll());
    // The command name may hold spaces; the fields after it never do.
    const QStringList fields =
        line.mid(line.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    if (fields.size() <= kSystemTimeField) {
        return {};
    }
    const long long ticks =
        fields[kUserTimeField].toLongLong() + fields[kSystemTimeField].toLongLong();
    const std::chrono::duration<double> seconds(static_cast<double>(ticks) /
                                                static_cast<double>(sysconf(_SC_CLK_TCK)));
    return std::chrono::duration_cast<std::chrono::milliseconds>(seconds);
}

QString run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

Window waitForWindow(const QString& title, std::chrono::milliseconds timeout) {
    Window found = 0;
    waitUntil(
        [&] {
            const QString ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), exactTitle(title)});
            found = parseWindow(ids.section(QLatin1Char('\n'), 0, 0));
            return found != 0;
        },
        static_cast<int>(timeout.count()));
    return found;
}

bool shown(const QString& title) {
    return !run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), exactTitle(title)})
                .isEmpty();
}

QRect clientRect(const Window& window) {
    // xwininfo's absolute corner, not xdotool's, which counts the window manager's frame twice.
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id(window)});
    const auto field = [&info](const QString& name) {
        const QRegularExpression pattern(QRegularExpression::escape(name) +
                                         QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return {field(QStringLiteral("Absolute upper-left X")),
            field(QStringLiteral("Absolute upper-left Y")), field(QStringLiteral("Width")),
            field(QStringLiteral("Height"))};
}

QMargins frameExtents(const Window& window) {
    const QStringList widths = property(window, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (widths.size() != 4) {
        return {};
    }
    return {widths[0].toInt(), widths[2].toInt(), widths[1].toInt(), widths[3].toInt()};
}

QStringList property(const Window& window, const QString& name) {
    const QString line = run(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), id(window), QStringLiteral("-notype"), name});
    const qsizetype equals = line.indexOf(QLatin1String(" = "));
    if (equals < 0) {
        return {};
    }
    QStringList values;
    for (const QString& value : line.mid(equals + 3).split(QLatin1Char(','))) {
        values << value.trimmed().remove(QLatin1Char('"'));
    }
    return values;
}

QList<quint32> cardinals(const Window& window, const QString& name) {
    // xprop reads only so much of a property unless told how much.
    const QString line =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), id(window), QStringLiteral("-len"),
                                      QString::number(kMostPropertyBytes),
                                      QStringLiteral("-notype"), QStringLiteral("32c"), name});
    const qsizetype equals = line.indexOf(QLatin1String(" = "));
    QList<quint32> numbers;
    if (equals < 0) {
        return numbers;
    }
    for (const QStringView number : QStringView(line).mid(equals + 3).split(QLatin1Char(','))) {
        numbers << number.trimmed().toUInt();
    }
    return numbers;
}

Window windowProperty(const Window& window, const QString& name) {
    const QList<Window> windows =
        windowsIn(run(QStringLiteral("xprop"), {QStringLiteral("-id"), id(window), name}));
    return windows.isEmpty() ? 0 : windows.first();
}

Window activeWindow() {
    const QList<Window> windows = rootWindows(QStringLiteral("_NET_ACTIVE_WINDOW"));
    return windows.isEmpty() ? 0 : windows.first();
}

QList<Window> stacking() {
    return rootWindows(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
}

QString wmState(const Window& window) {
    const QString state = run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), id(window), QStringLiteral("WM_STATE")});
    const QRegularExpression pattern(QStringLiteral("window state:\\s+(\\w+)"));
    return pattern.match(state).captured(1);
}

bool moveClientTo(const Window& window, QPoint clientTopLeft) {
    // Window managers differ in where a requested position puts the client area; one
    // correction by what this one did lands it.
    QPoint request = clientTopLeft;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QPoint before = clientRect(window).topLeft();
        run(QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), id(window), QString::number(request.x()),
             QString::number(request.y())});
        waitUntil([&] { return clientRect(window).topLeft() != before || before == request; },
                  kSettleTimeoutMs);
        const QPoint landed = clientRect(window).topLeft();
        if (landed == clientTopLeft) {
            return true;
        }
        request += clientTopLeft - landed;
    }
    return clientRect(window).topLeft() == clientTopLeft;
}

bool resizeClient(const Window& window, QSize size) {
    run(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), id(window),
                                    QString::number(size.width()), QString::number(size.height())});
    return waitUntil([&] { return clientRect(window).size() == size; }, kSettleTimeoutMs);
}

void click(const Window& window, QPoint at, int clicks, std::chrono::milliseconds gap) {
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), id(window),
         QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
         QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("--delay"),
         QString::number(gap.count()), QStringLiteral("1")});
}

void moveMouse(const Window& window, QPoint at) {
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                    id(window), QString::number(at.x()), QString::number(at.y())});
}

void clickAndPressAgain(const Window& window, QPoint at, std::chrono::milliseconds gap) {
    const std::chrono::duration<double> seconds = gap;
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), id(window),
         QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
         QStringLiteral("1"), QStringLiteral("sleep"), QString::number(seconds.count()),
         QStringLiteral("mousedown"), QStringLiteral("1")});
}

void pressButton() {
    run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
}

void releaseButton() {
    run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
}

void typeKeys(const QStringList& keys) {
    run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
}

QImage screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

QImage part(const QRect& onScreen) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage settled(const QRect& onScreen) {
    QImage last = part(onScreen);
    waitUntil(
        [&] {
            QTest::qWait(kFrameGapMs);
            QImage now = part(onScreen);
            const bool same = now == last;
            last = std::move(now);
            return same;
        },
        kSettleTimeoutMs);
    return last;
}

QString keep(const QImage& image, const QString& name) {
    // Beside the test program, in its build folder, where the next build or a clean removes it.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("toushiki-%1.png").arg(name));
    image.save(path);
    return path;
}

}  // namespace xdesktop
