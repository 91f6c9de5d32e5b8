// Names listed in a message: "a, b or c", "a, b and c".
#pragma once

#include <QString>
#include <QStringList>

namespace lunova::cli {

// "a", "a or b", "a, b or c"; empty for no names.
QString OneOf(QStringList names);

// "a", "a and b", "a, b and c"; empty for no names.
QString AllOf(QStringList names);

// The names of a list of choices (scripts, regions, formats, kinds of a feed), in its order.
template <class Choices>
QStringList ChoiceNames(const Choices& choices) {
    QStringList names;
    for (const auto& choice : choices) names << QString::fromUtf8(choice.name);
    return names;
}

}  // namespace lunova::cli
