#include "Options.h"

#include "UsageError.h"

namespace lunova::cli {

namespace {

const QCommandLineOption* Named(const QList<QCommandLineOption>& options, const QString& name) {
    for (const QCommandLineOption& option : options)
        if (option.names().contains(name)) return &option;
    return nullptr;
}

bool TakesValue(const QCommandLineOption& option) { return !option.valueName().isEmpty(); }

// Why QCommandLineParser refused the arguments: it reads them as this walk
// does, and gives only its own English wording of the first fault.
QString Refusal(const QList<QCommandLineOption>& options, const QStringList& args, LaterOptions later) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--")) break;
        if (arg.startsWith(QLatin1String("--"))) {
            const qsizetype assign = arg.indexOf('=');
            const QString spelling = arg.left(assign);
            const QCommandLineOption* option = Named(options, spelling.mid(2));
            if (!option) return QStringLiteral("unknown option: %1").arg(spelling.size() > 2 ? spelling : arg);
            if (!TakesValue(*option) && assign != -1) return QStringLiteral("%1 takes no value").arg(spelling);
            if (TakesValue(*option) && assign == -1 && ++i == args.size())
                return QStringLiteral("%1 needs a value").arg(spelling);
        } else if (arg.startsWith('-') && arg.size() > 1) {
            // Short options run together, as in -hx; a value may follow the one that takes it.
            for (qsizetype at = 1; at < arg.size(); ++at) {
                const QString spelling = QStringLiteral("-") + arg[at];
                const QCommandLineOption* option = Named(options, spelling.mid(1));
                if (!option) return QStringLiteral("unknown option: %1").arg(spelling);
                const bool valueFollows = at + 1 < arg.size();
                if (TakesValue(*option)) {
                    if (!valueFollows && ++i == args.size()) return QStringLiteral("%1 needs a value").arg(spelling);
                    break;
                }
                if (valueFollows && arg[at + 1] == '=') return QStringLiteral("%1 takes no value").arg(spelling);
            }
        } else if (later == LaterOptions::AreArguments) {
            break;
        }
    }
    return QStringLiteral("the options cannot be read: %1").arg(args.join(' '));
}

}  // namespace

QCommandLineOption HelpOption() { return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()); }

QCommandLineOption ValueOption(const QString& name, const QString& valueName) {
    return QCommandLineOption(name, QString(), valueName);
}

QCommandLineOption FlagOption(const QString& name) { return QCommandLineOption(name, QString()); }

QStringList ParseOptions(QCommandLineParser& parser, const QList<QCommandLineOption>& options, const QStringList& args,
                         LaterOptions later) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(later == LaterOptions::AreArguments
                                                      ? QCommandLineParser::ParseAsPositionalArguments
                                                      : QCommandLineParser::ParseAsOptions);
    parser.addOptions(options);
    if (parser.parse(QStringList{QStringLiteral("lunova")} + args)) return parser.positionalArguments();
    throw UsageError{Refusal(options, args, later)};
}

QString SingleValue(const QCommandLineParser& parser, const QString& name) {
    const QStringList values = parser.values(name);
    if (values.size() > 1) throw UsageError{QStringLiteral("--%1 may be given only once").arg(name)};
    return values.value(0);
}

}  // namespace lunova::cli
