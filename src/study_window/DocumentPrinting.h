// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;
class QTextDocument;

namespace lumora::study_window {

// Prints the document page by page on the printer (a PDF file included).
// False when the printer could not start or reported an error: unlike
// QTextDocument::print, which says nothing of either.
bool printDocument(const QTextDocument& document, QPrinter& printer);

} // namespace lumora::study_window
