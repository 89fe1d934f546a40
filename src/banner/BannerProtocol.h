// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace lumora::banner {

// What Lumora and its banner program say to each other: one line of compact
// JSON per message, Lumora's commands on the program's standard input, the
// program's reports on its standard output. Everything a page can influence
// travels as a JSON string, so no page text can become a message of its own.
struct BannerMessage
{
    enum class Kind
    {
        Navigate,  // Lumora: load address
        Read,      // Lumora: read document property name, answer with id
        Navigated, // program: a navigation completed (ok false: the load failed)
        Property   // program: the text read for id
    };

    Kind kind = Kind::Navigate;
    QUrl address;
    QString name;
    QString text;
    qint64 id = 0;
    bool ok = false;

    static BannerMessage navigate(const QUrl& address);
    static BannerMessage read(qint64 id, const QString& name);
    static BannerMessage navigated(bool ok);
    static BannerMessage property(qint64 id, const QString& text);

    // The message as one line, its newline included.
    QByteArray encode() const;
    // The message of one line (without its newline); nothing for a line that
    // is not a message of the protocol.
    static std::optional<BannerMessage> decode(const QByteArray& line);
};

// Splits a byte stream into lines. A line longer than maxLine bytes makes the
// stream unusable: overflowed() turns true and nothing more is returned.
class LineBuffer
{
public:
    explicit LineBuffer(qsizetype maxLine) : m_maxLine(maxLine) {}

    void append(const QByteArray& bytes);
    // The next complete line without its newline; nothing while none is complete.
    std::optional<QByteArray> takeLine();
    bool overflowed() const { return m_overflowed; }

private:
    QByteArray m_pending;
    qsizetype m_taken = 0; // bytes of m_pending already returned as lines
    qsizetype m_maxLine;
    bool m_overflowed = false;
};

} // namespace lumora::banner
