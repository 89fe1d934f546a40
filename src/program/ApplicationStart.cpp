// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ApplicationStart.h"

#include "ui/Translations.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace lumora::program {

namespace {

struct HeldMessage
{
    QtMsgType type;
    std::string category;
    QString text;
};

// Only the thread that makes the application touches these, while it does.
const char* g_programName = "";
QtMessageHandler g_previousHandler = nullptr;
std::vector<HeldMessage> g_heldMessages;

bool isPlatformMessage(const HeldMessage& message)
{
    return message.category.starts_with("qt.qpa.");
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_heldMessages.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // Qt's reason is in the platform messages held so far ("could not connect
    // to display"); its fatal message itself only lists the plugins.
    QString reason;
    for (const HeldMessage& message : g_heldMessages) {
        if (isPlatformMessage(message)) {
            reason = message.text.trimmed();
            break;
        }
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (reason.isEmpty())
        reason = display.isEmpty() ? ui::translate("Start", "DISPLAY 未设置")
                                   : QString::fromLocal8Bit(display);
    std::fprintf(stderr, "%s: %s\n", g_programName,
                 ui::translate("Start", "无法打开窗口，没有可用的显示（%1）")
                     .arg(reason)
                     .toLocal8Bit()
                     .constData());
    std::fflush(stderr);
    // Qt would abort next; nothing of the program has started yet.
    std::_Exit(1);
}

void replayHeldMessages(bool fellBack)
{
    for (const HeldMessage& message : g_heldMessages) {
        if (fellBack && isPlatformMessage(message))
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (g_previousHandler)
            g_previousHandler(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    }
    g_heldMessages.clear();
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, const char* programName)
{
    g_programName = programName;
    g_previousHandler = qInstallMessageHandler(holdWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    const QString first =
        QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")).section(QLatin1Char(';'), 0, 0);
    replayHeldMessages(!first.isEmpty() &&
                       QApplication::platformName() != first.section(QLatin1Char(':'), 0, 0));
    return application;
}

} // namespace lumora::program
