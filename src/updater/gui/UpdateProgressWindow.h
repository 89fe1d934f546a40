// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/session/SessionResult.h"
#include "updater/session/UpdateSessionObserver.h"

#include <QDialog>

#include <memory>

class QProgressBar;

namespace lumora::update {

class ProgressClock;
class UpdateSession;

// "更新": shows the progress of an update session, which it starts when it is
// created; closing it cancels the download. It closes itself when the session
// has ended.
class UpdateProgressWindow : public QDialog, public UpdateSessionObserver
{
    Q_OBJECT

public:
    // Without a clock the window ticks with the design's timer 时钟.
    explicit UpdateProgressWindow(UpdateSession& session, std::unique_ptr<ProgressClock> clock = {},
                                  QWidget* parent = nullptr);
    ~UpdateProgressWindow() override;

    // How the session ended; Cancelled while it has not (the user closed the
    // window).
    const SessionResult& result() const { return m_result; }

    // Writes the bar's position as the window design says: limited to 0-32767,
    // then drawn at the nearer bound of the range.
    void setProgressPosition(long long position);

    ProgressClock* clock() const { return m_clock; }

    QProgressBar* 进度条1 = nullptr;

    void reject() override;
    // Called from the session's threads.
    void sessionEnded(const SessionResult& result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onProgressTimer();
    void finish(const SessionResult& result);
    void fitOuterSize();

    UpdateSession& m_session;
    ProgressClock* m_clock; // a child of the window, as the design's timer is
    SessionResult m_result;
    bool m_ended = false;
};

} // namespace lumora::update
