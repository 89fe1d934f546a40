// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

namespace lumora::study_window {

// The page of the study view: rich text that draws the project's line
// pictures, and whose right-click menu adds the window's entries to its own.
class StudyBrowser final : public QTextBrowser
{
    Q_OBJECT

public:
    explicit StudyBrowser(QWidget* parent = nullptr);

    // The line pictures by the names the page gives them; everything else as
    // the browser finds it.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace lumora::study_window
