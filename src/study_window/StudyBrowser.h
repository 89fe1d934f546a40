// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study_window/PageText.h"

#include <QAccessible>
#include <QTextBrowser>

#include <optional>
#include <vector>

namespace lumora::study_window {

// The page of the study view: rich text that draws the project's line
// pictures, and whose right-click menu adds the window's entries to its own.
// Screen readers read it as PageText gives it, its links as children of it
// (StudyPageAccessible).
class StudyBrowser final : public QTextBrowser
{
    Q_OBJECT

public:
    explicit StudyBrowser(QWidget* parent = nullptr);
    ~StudyBrowser() override;

    // The line pictures by the names the page gives them; everything else as
    // the browser finds it.
    QVariant loadResource(int type, const QUrl& name) override;

    // Shows a page made whole beforehand, a child of this browser, in place of
    // the one shown, which is deleted. A screen reader hears of the new text
    // as it reads it, never of the document's own marks.
    void showDocument(QTextDocument* document);

    // The page as screen readers read it, made when first asked for.
    const PageText& pageText() const;
    // The interface of a link of pageText(), made when first asked for and
    // dropped with the page.
    QAccessibleInterface* linkInterface(int index) const;
    // Follows a link of pageText() as a click does, once the caller is done.
    void pressLink(int index);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void dropPageText();

    mutable std::optional<PageText> m_pageText;
    mutable std::vector<QAccessible::Id> m_linkInterfaces;
};

} // namespace lumora::study_window
