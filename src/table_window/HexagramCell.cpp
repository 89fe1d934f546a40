// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_window/HexagramCell.h"

#include "ui/DesignFont.h"
#include "ui/ReadableColours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace lumora::table_window {

namespace {

class AccessibleCell final : public QAccessibleWidget
{
public:
    explicit AccessibleCell(HexagramCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    // Queued: the assistive tool waits for the answer to its request.
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction())
            return;
        auto* cell = static_cast<HexagramCell*>(widget());
        QTimer::singleShot(0, cell, [cell] { cell->choose(); });
    }
};

QAccessibleInterface* accessibleCell(const QString& className, QObject* object)
{
    if (className != QLatin1String(HexagramCell::staticMetaObject.className()))
        return nullptr;
    return new AccessibleCell(static_cast<HexagramCell*>(object));
}

} // namespace

HexagramCell::HexagramCell(const QPixmap& yang, const QPixmap& yin, QWidget* parent)
    : QWidget(parent), m_yang(yang), m_yin(yin)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleCell);
        return true;
    }();
    static_cast<void>(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(48, 56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HexagramCell::setHexagram(int number, const model::HexagramCode& code, const QString& name,
                               const QString& fullName)
{
    m_number = number;
    m_code = code;
    m_name = name;
    setObjectName(QString::fromStdString(code.text()));
    setAccessibleName(fullName.isEmpty() ? label() : label() + u' ' + fullName);
    update();
}

void HexagramCell::choose()
{
    if (!m_code.empty())
        emit chosen(m_code);
}

QString HexagramCell::label() const
{
    // A database without the hexagram leaves the cell empty.
    return m_number == 0 ? QString() : QStringLiteral("%1 %2").arg(m_number).arg(m_name);
}

void HexagramCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(2, 2, -2, -2);
    const QColor base = palette().color(QPalette::Base);
    painter.fillRect(area, m_hovered ? ui::mixed(base, palette().color(QPalette::Highlight), 0.15)
                                     : base);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(area.adjusted(1, 1, -1, -1));
    }
    // Six lines in the upper two thirds, top line first; the label below.
    const int textHeight = std::max(10, area.height() / 5);
    const QRect lines = area.adjusted(area.width() / 5, area.height() / 10, -area.width() / 5,
                                      -textHeight - area.height() / 10);
    const int pitch = lines.height() / 6;
    const int thickness = std::max(2, pitch * 3 / 5);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int line = 6; line >= 1; --line) {
        const bool yang = m_code.isYang(line);
        const QRect place(lines.left(), lines.top() + (6 - line) * pitch, lines.width(), thickness);
        painter.drawPixmap(place, yang ? m_yang : m_yin);
    }
    QFont font = ui::songFont(std::clamp(textHeight * 7 / 10, 9, 28));
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(area.left(), area.bottom() - textHeight - area.height() / 20,
                           area.width(), textHeight),
                     Qt::AlignCenter, label());
}

void HexagramCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        !m_code.empty())
        emit chosen(m_code);
    QWidget::mouseReleaseEvent(event);
}

void HexagramCell::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!m_code.empty())
            emit chosen(m_code);
        return;
    case Qt::Key_Left:
        emit moveRequested(0, -1);
        return;
    case Qt::Key_Right:
        emit moveRequested(0, 1);
        return;
    case Qt::Key_Up:
        emit moveRequested(-1, 0);
        return;
    case Qt::Key_Down:
        emit moveRequested(1, 0);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void HexagramCell::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void HexagramCell::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace lumora::table_window
