#pragma once

#include <QPixmap>
#include <QWidget>

#include <string>

namespace lumora::table_window {

// One hexagram of the table: its six lines drawn from the line pictures, its
// number and name under them, all scaled to the cell. Its tooltip holds the
// full name and the judgement.
class HexagramCell final : public QWidget
{
    Q_OBJECT

public:
    HexagramCell(const QPixmap& yang, const QPixmap& yin, QWidget* parent = nullptr);

    void setHexagram(int number, const std::string& code, const QString& name);
    int number() const { return m_number; }
    const std::string& code() const { return m_code; }
    QString label() const;

signals:
    void chosen(const std::string& code);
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
    std::string m_code;
    QString m_name;
    bool m_hovered = false;
};

} // namespace lumora::table_window
