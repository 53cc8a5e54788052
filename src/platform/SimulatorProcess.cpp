#include "platform/SimulatorProcess.h"

#include "core/texts/LinkTexts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

namespace krn {

namespace {

constexpr int kStopWaitMs = 2000;

} // namespace

SimulatorProcess::SimulatorProcess(QObject* parent)
    : QObject(parent) {
    // The simulator's diagnostics go where the console's own go.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_process, &QProcess::finished, this, &SimulatorProcess::onFinished);
    // Output after the first line is always read, so that a full pipe never stalls the simulator.
    connect(&m_process, &QProcess::readyReadStandardOutput, this,
            &SimulatorProcess::readLaterLines);
}

SimulatorProcess::~SimulatorProcess() {
    stop();
}

QString SimulatorProcess::besideApplication() {
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("krn-furnace-sim.exe");
#else
    const QString name = QStringLiteral("krn-furnace-sim");
#endif
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void SimulatorProcess::command(const QString& line) {
    if (m_process.state() == QProcess::Running)
        m_process.write((line + QLatin1Char('\n')).toLocal8Bit());
}

bool SimulatorProcess::start(const QString& program, const QStringList& arguments,
                             std::chrono::milliseconds timeout) {
    stop();
    m_program = program;
    m_portPath.clear();
    m_error = Error::None;
    const QFileInfo file(program);
    if (!file.isFile())
        return fail(Error::NotFound);
    // The simulator ends by itself once this process is gone, however it ended, so a console that
    // crashed or was killed leaves no simulator behind.
    const QStringList withParent =
        arguments + QStringList{QStringLiteral("--parent-pid"),
                                QString::number(QCoreApplication::applicationPid())};
    m_process.start(file.absoluteFilePath(), withParent);
    if (!m_process.waitForStarted(static_cast<int>(timeout.count())))
        return fail(Error::NotStarted);
    if (!readPortLine(timeout))
        return fail(Error::NoPort);
    readLaterLines();
    return true;
}

bool SimulatorProcess::readPortLine(std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || deadline.hasExpired())
            return false;
        m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    const QString path = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    m_portPath = path;
    return true;
}

void SimulatorProcess::readLaterLines() {
    // Until the first line has been taken by start() it is start()'s to read.
    if (m_portPath.isEmpty())
        return;
    while (m_process.canReadLine()) {
        const QString path = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        if (path.isEmpty())
            continue;
        m_portPath = path;
        emit portChanged(path);
    }
}

bool SimulatorProcess::fail(Error error) {
    stop();
    m_error = error;
    return false;
}

void SimulatorProcess::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_stopping = true;
    m_process.terminate();
    if (!m_process.waitForFinished(kStopWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kStopWaitMs);
    }
    m_stopping = false;
    m_portPath.clear();
}

void SimulatorProcess::onFinished() {
    // Only a simulator that was serving a port can end unexpectedly.
    if (!m_stopping && !m_portPath.isEmpty())
        emit ended();
}

std::string SimulatorProcess::errorText(const MessageCatalogue& catalogue) const {
    const std::string program = m_program.toStdString();
    switch (m_error) {
    case Error::NotFound:
        return catalogue.str(texts::link::kSimulatorNotFound) + program;
    case Error::NotStarted:
        return catalogue.str(texts::link::kSimulatorNotStarted) + program;
    case Error::NoPort:
        return catalogue.str(texts::link::kSimulatorNoPort);
    case Error::None:
        break;
    }
    return {};
}

std::string SimulatorProcess::endedText(const MessageCatalogue& catalogue) {
    return catalogue.str(texts::link::kSimulatorEnded);
}

} // namespace krn
