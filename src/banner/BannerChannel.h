// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "banner/BannerProtocol.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>

class QProcess;

namespace lumora::banner {

// The banner program as a child process of Lumora: started with the native
// window it is to draw into, told what to do on its standard input, heard on
// its standard output. Lumora never loads the web engine itself; a page that
// crashes or hangs the program costs only the banner.
class BannerChannel final : public QObject
{
    Q_OBJECT

public:
    // The longest line the program may send (a document's whole markup fits).
    static constexpr qsizetype kMaxLine = 4 * 1024 * 1024;
    // More than this within a second is a program that floods its channel, far
    // past the few reports a page gives: Lumora stops reading and ends it, as
    // it does for a line past kMaxLine.
    static constexpr qsizetype kMaxBytesPerSecond = 4 * kMaxLine;
    static constexpr int kMaxLinesPerSecond = 200;

    // program and the arguments put before the program's own.
    BannerChannel(QString program, QStringList arguments, QObject* parent = nullptr);
    // Ends the program; its engine's helper processes follow it.
    ~BannerChannel() override;

    // Starts the program on platform (the X11 platform, or offscreen), drawing
    // into the window into; 0: it draws nowhere on screen.
    void start(const QString& platform, quintptr into);
    void send(const BannerMessage& message);
    bool running() const;

signals:
    void received(const lumora::banner::BannerMessage& message);
    // The program could not start, ended, or broke the protocol: no more messages come.
    void ended();

private:
    void readReports();
    // Kills the program that broke the protocol; nothing more of it is read.
    void stopProgram();
    void end();

    QString m_program;
    QStringList m_arguments;
    QProcess* m_process = nullptr;
    LineBuffer m_lines{kMaxLine};
    bool m_ended = false;
    // What the program sent in the second that began at m_secondStart.
    std::chrono::steady_clock::time_point m_secondStart;
    qsizetype m_bytesThisSecond = 0;
    int m_linesThisSecond = 0;
};

} // namespace lumora::banner
