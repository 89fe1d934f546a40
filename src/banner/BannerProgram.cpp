// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/BannerProgram.h"

#include "banner/HtmlDocumentReader.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWindow>

#include <cerrno>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora::banner {

BannerProgram::BannerProgram(int input, int output, quintptr into)
    : m_output(output), m_input(input, QSocketNotifier::Read)
{
    m_view.setObjectName(u"超文本浏览框1"_s);
    m_view.setZoomFactor(1.0);
    m_view.page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    QObject::connect(&m_view, &QWebEngineView::loadFinished, this,
                     [this](bool ok) { report(BannerMessage::navigated(ok)); });
    if (into != 0) {
        // Made a child of Lumora's window before it is ever shown, so that no
        // window manager sees it as a window of its own.
        if (QWindow* lumora = QWindow::fromWinId(WId(into))) {
            m_view.winId();
            m_view.windowHandle()->setParent(lumora);
        }
    }
    // Larger than Lumora's frame and 2 pixels up and left of it: the frame clips
    // the browser's edges, so only page content shows.
    m_view.setGeometry(QRect(kPlace, kSize));
    m_view.show();
    QObject::connect(&m_input, &QSocketNotifier::activated, this, &BannerProgram::readCommands);
}

void BannerProgram::readCommands()
{
    char buffer[4096];
    const ssize_t n = ::read(int(m_input.socket()), buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        // Lumora is gone, or has let the banner go.
        m_input.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    m_lines.append(QByteArray(buffer, n));
    while (const std::optional<QByteArray> line = m_lines.takeLine()) {
        if (const std::optional<BannerMessage> command = BannerMessage::decode(*line))
            run(*command);
    }
    if (m_lines.overflowed()) {
        m_input.setEnabled(false);
        QCoreApplication::quit();
    }
}

void BannerProgram::run(const BannerMessage& command)
{
    switch (command.kind) {
    case BannerMessage::Kind::Navigate:
        m_view.load(command.address);
        break;
    case BannerMessage::Kind::Read: {
        HtmlDocumentReader reader;
        reader.attachToWindow(&m_view); // a reader without a document reads the empty text
        reader.readProperty(command.name, this, [this, id = command.id](const QString& text) {
            report(BannerMessage::property(id, text));
        });
        break;
    }
    case BannerMessage::Kind::Navigated:
    case BannerMessage::Kind::Property:
        break; // reports, not commands
    }
}

void BannerProgram::report(const BannerMessage& message)
{
    const QByteArray line = message.encode();
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n =
            ::write(m_output, line.constData() + written, size_t(line.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Nobody listens any more.
            QCoreApplication::quit();
            return;
        }
        written += n;
    }
}

} // namespace lumora::banner
