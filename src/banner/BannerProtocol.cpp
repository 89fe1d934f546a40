// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/BannerProtocol.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace lumora::banner {

BannerMessage BannerMessage::navigate(const QUrl& address)
{
    BannerMessage message;
    message.kind = Kind::Navigate;
    message.address = address;
    return message;
}

BannerMessage BannerMessage::read(qint64 id, const QString& name)
{
    BannerMessage message;
    message.kind = Kind::Read;
    message.id = id;
    message.name = name;
    return message;
}

BannerMessage BannerMessage::navigated(bool ok)
{
    BannerMessage message;
    message.kind = Kind::Navigated;
    message.ok = ok;
    return message;
}

BannerMessage BannerMessage::property(qint64 id, const QString& text)
{
    BannerMessage message;
    message.kind = Kind::Property;
    message.id = id;
    message.text = text;
    return message;
}

QByteArray BannerMessage::encode() const
{
    QJsonObject object;
    switch (kind) {
    case Kind::Navigate:
        object[u"navigate"_s] = address.toString(QUrl::FullyEncoded);
        break;
    case Kind::Read:
        object[u"read"_s] = name;
        object[u"id"_s] = id;
        break;
    case Kind::Navigated:
        object[u"navigated"_s] = ok;
        break;
    case Kind::Property:
        object[u"property"_s] = id;
        object[u"text"_s] = text;
        break;
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<BannerMessage> BannerMessage::decode(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto isId = [](const QJsonValue& value) {
        return value.isDouble() && value.toDouble() == double(value.toInteger());
    };
    if (object.size() == 1 && object.value(u"navigate"_s).isString()) {
        const QUrl address(object.value(u"navigate"_s).toString(), QUrl::StrictMode);
        if (address.isValid())
            return navigate(address);
    } else if (object.size() == 2 && object.value(u"read"_s).isString() &&
               isId(object.value(u"id"_s))) {
        return read(object.value(u"id"_s).toInteger(), object.value(u"read"_s).toString());
    } else if (object.size() == 1 && object.value(u"navigated"_s).isBool()) {
        return navigated(object.value(u"navigated"_s).toBool());
    } else if (object.size() == 2 && isId(object.value(u"property"_s)) &&
               object.value(u"text"_s).isString()) {
        return property(object.value(u"property"_s).toInteger(),
                        object.value(u"text"_s).toString());
    }
    return std::nullopt;
}

void LineBuffer::append(const QByteArray& bytes)
{
    if (m_overflowed)
        return;
    // What was returned goes once per chunk, not once per line: a chunk of many
    // short lines costs its length, not its length times its lines.
    m_pending.remove(0, m_taken);
    m_taken = 0;
    m_pending += bytes;
}

std::optional<QByteArray> LineBuffer::takeLine()
{
    if (m_overflowed)
        return std::nullopt;
    const qsizetype end = m_pending.indexOf('\n', m_taken);
    const qsizetype length = (end < 0 ? m_pending.size() : end) - m_taken;
    if (length > m_maxLine) {
        m_overflowed = true;
        m_pending.clear();
        m_taken = 0;
        return std::nullopt;
    }
    if (end < 0)
        return std::nullopt;
    QByteArray line = m_pending.mid(m_taken, length);
    m_taken = end + 1;
    return line;
}

} // namespace lumora::banner
