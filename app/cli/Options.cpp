#include "Options.h"

#include "OneOf.h"
#include "UsageError.h"

namespace lunova::cli {

namespace {

const QCommandLineOption* Named(const QList<QCommandLineOption>& options, const QString& name) {
    for (const QCommandLineOption& option : options)
        if (option.names().contains(name)) return &option;
    return nullptr;
}

bool TakesValue(const QCommandLineOption& option) { return !option.valueName().isEmpty(); }

// A hyphen as typed: the ASCII one, or what an input method or a word
// processor puts in its place (－, –, —, −).
bool IsDash(QChar c) { return c == '-' || c.category() == QChar::Punctuation_Dash || c == QChar(0x2212); }

// An option's name as it is compared with what was typed: no leading hyphens,
// no value, half-width, lower case, without the hyphens and underscores
// inside (days_off, daysoff and days-off are alike).
QString Squeezed(const QString& text) {
    const QString typed = text.normalized(QString::NormalizationForm_KC);
    qsizetype start = 0;
    while (start < typed.size() && IsDash(typed[start])) ++start;
    QString name = typed.mid(start).section('=', 0, 0).toLower();
    name.remove('-');
    name.remove('_');
    return name;
}

QString Spelled(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// The options that the typed text likely stands for: those it names but for
// its hyphens, case or width, else the long ones it begins.
QStringList Meant(const QList<QCommandLineOption>& options, const QString& typed) {
    const QString key = Squeezed(typed);
    QStringList same, begun;
    if (key.isEmpty()) return same;
    for (const QCommandLineOption& option : options)
        for (const QString& name : option.names()) {
            const QString squeezed = Squeezed(name);
            if (squeezed == key) same << Spelled(name);
            else if (name.size() > 1 && squeezed.startsWith(key)) begun << Spelled(name);
        }
    return same.isEmpty() ? begun : same;
}

// "unknown option: --y (did you mean --yi?)": the option as it was typed, and
// what it likely stands for.
QString Unknown(const QList<QCommandLineOption>& options, const QString& typed, const QString& within = QString()) {
    QString message = QStringLiteral("unknown option: %1").arg(typed);
    if (!within.isEmpty()) return message + QStringLiteral(" (in %1)").arg(within);
    const QStringList meant = Meant(options, typed);
    if (!meant.isEmpty()) message += QStringLiteral(" (did you mean %1?)").arg(OneOf(meant));
    return message;
}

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
            if (!option) return Unknown(options, spelling.size() > 2 ? spelling : arg);
            if (!TakesValue(*option) && assign != -1) return QStringLiteral("%1 takes no value").arg(spelling);
            if (TakesValue(*option) && assign == -1 && ++i == args.size())
                return QStringLiteral("%1 needs a value").arg(spelling);
        } else if (arg.startsWith('-') && arg.size() > 1) {
            // Short options run together, as in -hx; a value may follow the one that takes it.
            // A long option with one hyphen (-yi) is named whole.
            const QString word = arg.section('=', 0, 0);
            if (word.size() > 2 && !Meant(options, word).isEmpty()) return Unknown(options, word);
            for (qsizetype at = 1; at < arg.size(); ++at) {
                const QString spelling = QStringLiteral("-") + arg[at];
                const QCommandLineOption* option = Named(options, spelling.mid(1));
                if (!option) return Unknown(options, spelling, word.size() > 2 ? word : QString());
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

// An argument that opens with another dash than the ASCII hyphen (—yi,
// －－yi) reads as no option; where it names one, it was meant as one.
void RefuseOtherDashes(const QList<QCommandLineOption>& options, const QStringList& args, QStringList positional,
                       LaterOptions later) {
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    const QStringList beforeEnd = end == -1 ? args : args.mid(0, end);
    // When later options are the command's, only the first argument is this parser's.
    if (later == LaterOptions::AreArguments) positional = positional.mid(0, 1);
    for (const QString& arg : positional) {
        if (arg.isEmpty() || arg[0] == '-' || !IsDash(arg[0]) || !beforeEnd.contains(arg)) continue;
        if (!Meant(options, arg).isEmpty()) throw UsageError{Unknown(options, arg)};
    }
}

// The long options as GNU's getopt_long reads them: one shortened to the start
// of a single option's name stands for it, a name given whole always for
// itself; one shortened to the start of more than one is refused, naming them.
// Only what may be an option is read: not an option's value given as the next
// argument, nor anything after "--" or, when later options are arguments,
// after the first other argument.
QStringList Unabbreviated(const QList<QCommandLineOption>& options, const QStringList& args, LaterOptions later) {
    QStringList read;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        read << arg;
        if (arg == QLatin1String("--")) {
            read << args.mid(i + 1);
            break;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            if (!arg.startsWith('-') || arg.size() == 1) {
                if (later == LaterOptions::AreArguments) {
                    read << args.mid(i + 1);
                    break;
                }
                continue;
            }
            // Short options run together; the one that takes a value takes the rest, or the next argument.
            for (qsizetype at = 1; at < arg.size(); ++at) {
                const QCommandLineOption* option = Named(options, QString(arg[at]));
                if (!option || !TakesValue(*option)) continue;
                if (at + 1 == arg.size() && i + 1 < args.size()) read << args[++i];
                break;
            }
            continue;
        }
        const qsizetype assign = arg.indexOf('=');
        const QString typed = arg.mid(2, assign == -1 ? -1 : assign - 2);
        // --h is no short -h: it begins --help and whatever else begins with h.
        const QCommandLineOption* option = typed.size() < 2 ? nullptr : Named(options, typed);
        if (!option && !typed.isEmpty()) {
            QStringList begun;
            for (const QCommandLineOption& candidate : options)
                for (const QString& name : candidate.names())
                    if (name.size() > 1 && name.startsWith(typed)) begun << name;
            if (begun.size() > 1) {
                begun.sort();
                throw UsageError{QStringLiteral("option '--%1' is ambiguous; possibilities: '--%2'")
                                     .arg(typed, begun.join(QLatin1String("' '--")))};
            }
            if (begun.size() == 1) {
                option = Named(options, begun[0]);
                read.last() = QStringLiteral("--") + begun[0] + (assign == -1 ? QString() : arg.mid(assign));
            }
        }
        if (option && TakesValue(*option) && assign == -1 && i + 1 < args.size()) read << args[++i];
    }
    return read;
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
    const QStringList whole = Unabbreviated(options, args, later);
    if (!parser.parse(QStringList{QStringLiteral("lunova")} + whole)) throw UsageError{Refusal(options, whole, later)};
    const QStringList positional = parser.positionalArguments();
    RefuseOtherDashes(options, whole, positional, later);
    return positional;
}

QString SingleValue(const QCommandLineParser& parser, const QString& name) {
    const QStringList values = parser.values(name);
    if (values.size() > 1) throw UsageError{QStringLiteral("--%1 may be given only once").arg(name)};
    return values.value(0);
}

}  // namespace lunova::cli
