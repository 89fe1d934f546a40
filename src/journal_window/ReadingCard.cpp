// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal_window/ReadingCard.h"

#include "ui/DesignFont.h"

#include <QCoreApplication>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace lumora::journal_window {

namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 560;
constexpr int kLineWidth = 180;
constexpr int kLineHeight = 22;
constexpr int kLineStep = 40;
const QColor kInk(0x30, 0x20, 0x10);
const QColor kMoving(0xb0, 0x20, 0x10);

// Six lines from the top down at (left, top); marks beside the moving ones.
void drawHexagram(QPainter& painter, int left, int top, const model::HexagramCode& code,
                  const journal::JournalEntry* movingFrom)
{
    for (int position = 6; position >= 1; --position) {
        const auto index = static_cast<std::size_t>(position - 1);
        const int y = top + (6 - position) * kLineStep;
        const bool yang = code.isYang(position);
        const int value = movingFrom ? movingFrom->lines[index].value : 0;
        const bool moving = model::isMovingValue(value);
        painter.setPen(Qt::NoPen);
        painter.setBrush(moving ? kMoving : kInk);
        if (yang) {
            painter.drawRect(left, y, kLineWidth, kLineHeight);
        } else {
            const int half = kLineWidth * 2 / 5;
            painter.drawRect(left, y, half, kLineHeight);
            painter.drawRect(left + kLineWidth - half, y, half, kLineHeight);
        }
        if (moving) {
            painter.setPen(QPen(kMoving, 3));
            painter.setBrush(Qt::NoBrush);
            const QRect mark(left + kLineWidth + 14, y, kLineHeight, kLineHeight);
            if (value == 9) {
                painter.drawEllipse(mark);
            } else {
                painter.drawLine(mark.topLeft(), mark.bottomRight());
                painter.drawLine(mark.topRight(), mark.bottomLeft());
            }
        }
    }
}

} // namespace

QImage readingCard(const journal::JournalEntry& entry, const CardTexts& texts)
{
    QImage card(kWidth, kHeight, QImage::Format_RGB32);
    card.fill(QColor(0xfb, 0xf6, 0xea));
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kInk);
    painter.setFont(ui::songFont(30, QFont::Bold));
    painter.drawText(QRect(0, 24, kWidth, 44), Qt::AlignHCenter,
                     QCoreApplication::translate("CardText", "占卜记录"));
    painter.setFont(ui::songFont(20));
    // The reader's question as written; the card's own words follow the
    // interface's language and script.
    const QString question = texts.question.isEmpty()
                                 ? QCoreApplication::translate("CardText", "（未写所问）")
                                 : texts.question;
    painter.drawText(QRect(40, 80, kWidth - 80, 60), Qt::AlignHCenter | Qt::TextWordWrap,
                     QCoreApplication::translate("CardText", "所问：%1").arg(question));
    painter.drawText(QRect(0, 140, kWidth, 30), Qt::AlignHCenter, texts.when);

    const int top = 196;
    const int namesTop = top + 6 * kLineStep + 16;
    painter.setFont(ui::songFont(22, QFont::Bold));
    if (texts.changedTitle.isEmpty()) {
        // 静卦: the one hexagram in the middle, nothing moves.
        drawHexagram(painter, (kWidth - kLineWidth) / 2, top, entry.primaryCode, &entry);
        painter.setPen(kInk);
        painter.drawText(QRect(0, namesTop, kWidth, 34), Qt::AlignHCenter, texts.primaryTitle);
        return card;
    }
    drawHexagram(painter, 110, top, entry.primaryCode, &entry);
    drawHexagram(painter, kWidth - 110 - kLineWidth, top, entry.changedCode, nullptr);
    painter.setPen(kInk);
    painter.drawText(QRect(60, namesTop, kLineWidth + 100, 34), Qt::AlignHCenter,
                     texts.primaryTitle);
    painter.drawText(QRect(kWidth - 160 - kLineWidth, namesTop, kLineWidth + 100, 34),
                     Qt::AlignHCenter, texts.changedTitle);
    painter.setFont(ui::songFont(40));
    painter.drawText(QRect(0, top + 90, kWidth, 60), Qt::AlignHCenter, u"→"_s);
    painter.setFont(ui::songFont(16));
    painter.setPen(kMoving);
    painter.drawText(QRect(0, kHeight - 40, kWidth, 24), Qt::AlignHCenter,
                     QCoreApplication::translate("CardText", "○ 老阳　× 老阴：动爻"));
    return card;
}

} // namespace lumora::journal_window
