// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/BannerChannel.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora::banner {

BannerChannel::BannerChannel(QString program, QStringList arguments, QObject* parent)
    : QObject(parent), m_program(std::move(program)), m_arguments(std::move(arguments))
{
}

BannerChannel::~BannerChannel()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        // Killed, not asked: the engine's shutdown would hold Lumora's exit.
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void BannerChannel::start(const QString& platform, quintptr into)
{
    if (m_process || m_ended)
        return;
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    m_process->setProcessEnvironment(environment);
    const pid_t lumora = ::getpid();
    m_process->setChildProcessModifier([lumora] {
        // The banner goes with Lumora, however Lumora ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != lumora)
            ::_exit(1);
    });
    connect(m_process, &QProcess::readyReadStandardOutput, this, &BannerChannel::readReports);
    connect(m_process, &QProcess::finished, this, &BannerChannel::end);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end();
    });
    QStringList arguments = m_arguments;
    if (into != 0)
        arguments << u"--into"_s << QString::number(into);
    m_process->start(m_program, arguments, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void BannerChannel::send(const BannerMessage& message)
{
    if (running())
        m_process->write(message.encode());
}

bool BannerChannel::running() const
{
    return m_process && !m_ended && m_process->state() != QProcess::NotRunning;
}

void BannerChannel::readReports()
{
    if (m_ended)
        return;
    const QByteArray bytes = m_process->readAllStandardOutput();
    const auto now = std::chrono::steady_clock::now();
    if (now - m_secondStart >= std::chrono::seconds(1)) {
        m_secondStart = now;
        m_bytesThisSecond = 0;
        m_linesThisSecond = 0;
    }
    m_bytesThisSecond += bytes.size();
    if (m_bytesThisSecond > kMaxBytesPerSecond) {
        stopProgram();
        return;
    }
    m_lines.append(bytes);
    while (const std::optional<QByteArray> line = m_lines.takeLine()) {
        if (++m_linesThisSecond > kMaxLinesPerSecond) {
            stopProgram();
            return;
        }
        // Lines that are not messages are ignored: the engine may print.
        if (const std::optional<BannerMessage> message = BannerMessage::decode(*line))
            emit received(*message);
        if (m_ended)
            return;
    }
    if (m_lines.overflowed())
        stopProgram();
}

void BannerChannel::stopProgram()
{
    m_process->closeReadChannel(QProcess::StandardOutput);
    m_process->kill();
    end();
}

void BannerChannel::end()
{
    if (m_ended)
        return;
    m_ended = true;
    emit ended();
}

} // namespace lumora::banner
