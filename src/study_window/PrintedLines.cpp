// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/PrintedLines.h"

#include "study_window/LineFigure.h"
#include "study_window/StudyPage.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace lumora::study_window {

namespace {

constexpr int kLineFigure = QTextFormat::UserObject + 1;

struct Picture
{
    int position;
    bool yang;
    double width, height;
};

} // namespace

void drawLinePicturesAsShapes(QTextDocument& document)
{
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (image.name() != kYangPicture && image.name() != kYinPicture)
                continue;
            for (int i = 0; i < fragment.length(); ++i)
                pictures.push_back({fragment.position() + i, image.name() == kYangPicture,
                                    image.width(), image.height()});
        }
    }
    if (pictures.empty())
        return;
    document.documentLayout()->registerHandler(kLineFigure, new LineFigure(&document));
    QTextCursor cursor(&document);
    for (const Picture& picture : pictures) {
        QTextCharFormat figure;
        figure.setObjectType(kLineFigure);
        figure.setProperty(LineFigure::kYangProperty, picture.yang);
        figure.setProperty(QTextFormat::ImageWidth, picture.width);
        figure.setProperty(QTextFormat::ImageHeight, picture.height);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(figure);
    }
}

} // namespace lumora::study_window
