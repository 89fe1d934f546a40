// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace lumora::study_window {

// A line of a hexagram drawn as shapes in a text document: a yang bar, or a
// yin bar broken in the middle, in the colours of the line pictures. Its
// format gives its size (ImageWidth, ImageHeight) and its kind.
class LineFigure final : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kYangProperty = QTextFormat::UserProperty + 1;

    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;
};

} // namespace lumora::study_window
