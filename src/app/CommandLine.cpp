// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "lumora/BuildConfig.h"

#include <QCommandLineParser>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {

CommandLine parseCommandLine(const QStringList& arguments, const QString& versionNote)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"《周易》六十四卦查阅工具。给出卦名时，打开搜索到的第一卦。"_s);
    parser.addPositionalArgument(u"卦名"_s, u"要打开的卦，如 讼、乾卦。"_s, u"[卦名]"_s);
    QString version = u"Lumora %1\n"_s.arg(QString::fromUtf8(config::kVersion));
    if (!versionNote.isEmpty())
        version += versionNote + u'\n';

    CommandLine result;
    static_cast<ui::CommandLineEnd&>(result) =
        ui::parseWithStandardOptions(parser, arguments, u"lumora"_s, version);
    if (!result.exits)
        result.searchText = parser.positionalArguments().join(u' ');
    return result;
}

} // namespace lumora::app
