// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/CommandLineBasics.h"

#include "base/VisibleText.h"
#include "ui/Translations.h"

#include <QCommandLineParser>

#include <array>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace lumora::program {

namespace {

struct QtOption
{
    const char* name;
    bool takesValue;
};

// The options QGuiApplication and QApplication take out of argv themselves.
constexpr std::array kQtOptions{
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"session", true},
    QtOption{"display", true},         QtOption{"geometry", true},
    QtOption{"style", true},           QtOption{"stylesheet", true},
    QtOption{"reverse", false},        QtOption{"widgetcount", false},
    QtOption{"nograb", false},         QtOption{"dograb", false},
    QtOption{"sync", false},
};

// Qt reads its options with one dash or two, and "-style=x" as well as
// "-style x".
const QtOption* qtOption(const QString& argument, bool& valueAttached)
{
    QString name = argument;
    if (name.startsWith(u"--"_s))
        name.remove(0, 2);
    else if (name.startsWith(u'-'))
        name.remove(0, 1);
    else
        return nullptr;
    const qsizetype equals = name.indexOf(u'=');
    valueAttached = equals >= 0;
    if (valueAttached)
        name.truncate(equals);
    for (const QtOption& option : kQtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

constexpr std::size_t kMaxEchoed = 200;

CommandLineEnd ending(int exitCode, QString output, QString error)
{
    return {true, exitCode, std::move(output), std::move(error)};
}

// "-h, --help", "--cast <起卦法>", as Qt's own help writes them.
QString namesOf(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names.append((name.size() == 1 ? u"-"_s : u"--"_s) + name);
    QString text = names.join(u", "_s);
    if (!option.valueName().isEmpty())
        text += u" <"_s + option.valueName() + u'>';
    return text;
}

} // namespace

QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0 && arguments[i] == u"--"_s) {
            kept += arguments.mid(i);
            break;
        }
        bool valueAttached = false;
        const QtOption* option = i > 0 ? qtOption(arguments[i], valueAttached) : nullptr;
        if (!option) {
            kept.append(arguments[i]);
            continue;
        }
        if (option->takesValue && !valueAttached)
            ++i;
    }
    return kept;
}

QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return withoutQtOptions(arguments);
}

CommandLineEnd parseWithStandardOptions(QCommandLineParser& parser, const CommandLineSyntax& syntax,
                                        const QStringList& arguments, const QString& command,
                                        const QString& versionText)
{
    const QCommandLineOption help({u"h"_s, u"help"_s},
                                  ui::translate("CommandLine", "显示本帮助并退出。"));
    const QCommandLineOption version({u"v"_s, u"version"_s},
                                     ui::translate("CommandLine", "显示版本并退出。"));
    QList<QCommandLineOption> options{help, version};
    options += syntax.options;
    parser.addOptions(options);
    for (const HelpEntry& argument : syntax.arguments)
        parser.addPositionalArgument(argument.names, argument.description);
    if (!parser.parse(arguments)) {
        // The parser repeats what it did not know: shown safe and short.
        const QString wrong =
            QString::fromStdString(echoed(parser.errorText().toStdString(), kMaxEchoed));
        return ending(1, {},
                      ui::translate("CommandLine", "%1: %2\n请用 \"%1 --help\" 查看用法。\n")
                          .arg(command, wrong));
    }
    if (parser.isSet(help)) {
        QList<HelpEntry> entries;
        for (const QCommandLineOption& option : options)
            entries.append({namesOf(option), option.description()});
        QString usage = u"Usage: "_s + command + u" [options]"_s;
        if (!syntax.argumentsUsage.isEmpty())
            usage += u' ' + syntax.argumentsUsage;
        return ending(0, helpText(usage, syntax.description, entries, syntax.arguments), {});
    }
    if (parser.isSet(version))
        return ending(0, versionText, {});
    return {};
}

void printCommandLineEnd(const CommandLineEnd& end)
{
    std::fputs(end.output.toLocal8Bit().constData(), stdout);
    std::fputs(end.error.toLocal8Bit().constData(), stderr);
}

} // namespace lumora::program
