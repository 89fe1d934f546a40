// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <QPixmap>
#include <QWidget>

namespace lumora::table_window {

// One hexagram of the table: its six lines drawn from the line pictures, its
// number and name under them, all scaled to the cell. Its tooltip holds the
// full name and the judgement. Screen readers find it as a button named
// "1 乾 乾为天" that can be pressed.
class HexagramCell final : public QWidget
{
    Q_OBJECT

public:
    HexagramCell(const QPixmap& yang, const QPixmap& yin, QWidget* parent = nullptr);

    // The full name ("乾为天") completes what a screen reader says of the cell.
    void setHexagram(int number, const model::HexagramCode& code, const QString& name,
                     const QString& fullName = {});
    // What a press or Enter does: asks for the cell's hexagram.
    void choose();
    int number() const { return m_number; }
    const model::HexagramCode& code() const { return m_code; }
    QString label() const;

signals:
    void chosen(const model::HexagramCode& code);
    // An arrow key: move by rows and columns.
    void moveRequested(int rows, int columns);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const QPixmap& m_yang;
    const QPixmap& m_yin;
    int m_number = 0;
    model::HexagramCode m_code;
    QString m_name;
    bool m_hovered = false;
};

} // namespace lumora::table_window
