// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;

namespace lumora::study_window {

class StudyBrowser;

// The study view's page to screen readers: its text as PageText gives it,
// with the caret, the selection and the places on screen mapped to the
// document's positions, and each of its links a child with the link role,
// named by its text (or title), whose press follows it. Qt's bridge to
// AT-SPI offers no hypertext, so the links are children instead.
// Installs the factory once; later calls do nothing.
void installStudyPageAccessible();

// Whether interface is the page's own, not the one Qt makes of a text browser.
bool isStudyPageInterface(const QAccessibleInterface* interface);

// The interface of a link of the page, for the cache to own.
QAccessibleInterface* studyLinkInterface(StudyBrowser* page, int index);

} // namespace lumora::study_window
