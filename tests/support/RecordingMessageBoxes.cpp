// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingMessageBoxes.h"

namespace lumora::test {

RecordingMessageBoxes::RecordingMessageBoxes()
{
    install(this);
}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    install(nullptr);
}

void RecordingMessageBoxes::warning(const QString& title, const QString& text)
{
    shown.push_back({Kind::Warning, title, text});
}

void RecordingMessageBoxes::information(const QString& title, const QString& text)
{
    shown.push_back({Kind::Information, title, text});
}

RecordingMessageBoxes::Answer RecordingMessageBoxes::okCancel(const QString& title,
                                                              const QString& text)
{
    shown.push_back({Kind::OkCancel, title, text});
    if (answers.empty())
        return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

void RecordingMessageBoxes::fatalError(const QString& title, const QString& text)
{
    shown.push_back({Kind::Fatal, title, text});
}

} // namespace lumora::test
