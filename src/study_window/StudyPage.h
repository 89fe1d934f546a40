// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/PassageKind.h"
#include "model/HexagramCode.h"

#include <QColor>
#include <QString>

namespace lumora::database {
class HexagramDatabase;
struct HexagramLibrary;
} // namespace lumora::database

namespace lumora::study_window {

struct StudyMark;

struct StudyOptions
{
    bool traditional = false;
    bool english = false;
    int zoomPercent = 100;
    // For paper: without the links that only the screen can follow.
    bool printed = false;
    // The commentaries under the passages they comment on.
    bool wangBi = false, zhuXi = false;
};

// The page's links: "study:<code>" shows that hexagram in the view,
// "open:<code>" opens it in the hexagram windows, "book:<n>" shows a book of
// the wings (0 their contents); a fragment names the place on the page.
inline const QString kStudyScheme = QStringLiteral("study");
inline const QString kOpenScheme = QStringLiteral("open");
inline const QString kBookScheme = QStringLiteral("book");
// The two line pictures, as the page names them.
inline const QString kYangPicture = QStringLiteral("line:yang");
inline const QString kYinPicture = QStringLiteral("line:yin");

struct StudyPage
{
    QString title;    // the window's title
    QString fileName; // the printout's and the PDF's name, without an extension
    QString html;
};

// The whole study page of one hexagram, as rich text: its names and figure,
// the lines in place, the trigrams, the related hexagrams as links, what 序卦
// says of its place in the order (with links to the hexagrams before and
// after it) and the phrase of 杂卦, then the texts in reading order with each
// line's position and, when asked, Legge's English under each paragraph and
// the commentaries under the words they follow. A hexagram whose passages the
// library lacks (an older database) shows table 卦象 of database and names
// what is missing. The mark's text, when it is on the page, has its matches
// marked, the first with the anchor kMarkAnchor.
StudyPage buildStudyPage(const database::HexagramLibrary& library,
                         database::HexagramDatabase& database, const model::HexagramCode& code,
                         const StudyOptions& options, const StudyMark& mark);
StudyPage buildStudyPage(const database::HexagramLibrary& library,
                         database::HexagramDatabase& database, const model::HexagramCode& code,
                         const StudyOptions& options);

// The anchor of a passage on a hexagram's page: "judgement", "tuan", "image",
// "line1" … "line6" (with its small image), "use", "wenyan"; "order" for 序卦.
QString passageAnchor(database::PassageKind kind, int line);

// The page's colours: its text and background, from which the accents are
// made to read; paper unless the window's palette says otherwise.
struct StudyColours
{
    QColor text = Qt::black;
    QColor base = Qt::white;
    QColor link = QColor(0x10, 0x50, 0xA0);
};

// The style sheet of the page at a zoom in percent, in those colours.
QString studyStyleSheet(int zoomPercent, const StudyColours& colours = {});

} // namespace lumora::study_window
