// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/MessageBoxes.h"

#include <QString>
#include <deque>
#include <vector>

namespace lumora::test {

// Answers message boxes in process and records what was shown. Installed for
// its lifetime.
class RecordingMessageBoxes final : public ui::MessageBoxes
{
public:
    enum class Kind
    {
        Warning,
        Information,
        OkCancel,
        Fatal
    };
    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
    };

    RecordingMessageBoxes();
    ~RecordingMessageBoxes() override;

    void warning(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    Answer okCancel(const QString& title, const QString& text) override;
    void fatalError(const QString& title, const QString& text) override;

    // Answers for the next okCancel boxes, in order; Cancel once they run out.
    std::deque<Answer> answers;
    std::vector<Shown> shown;
};

} // namespace lumora::test
