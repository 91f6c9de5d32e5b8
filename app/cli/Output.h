// Standard output and standard error of the command line. Every write to
// standard output is checked, down to the final flush and close, so that output
// lost to a full disk, a closed descriptor or a failing device ends in a message
// and an exit status rather than passing for success.
#pragma once

#include "ScriptText.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace lunova::cli {

// Standard output could not take what was written; `error` is the errno value.
struct OutputFailure {
    int error;
    QString file;  // the file given for the output; empty for standard output as it came
};

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no
// file opened later (the almanac's, say) takes its number and receives the
// output. It is opened for the other direction, so writing to a closed standard
// output still fails, with EBADF, as it would have.
void HoldStandardDescriptors();

// Gives standard output a buffer large enough that a long export goes out in
// few writes; call before anything is written.
void BufferStandardOutput();

// Makes the file standard output, so that every check below holds for it; an
// older file of that name is replaced only by CloseOutput, once the new content
// is whole, and stays as it was when anything fails. Call before anything is
// written. Throws OutputFailure.
void SendOutputTo(const QString& file);

// From now on, what goes to standard output and standard error is written in
// `script`. Throws present::ScriptUnavailable.
void UseScript(present::Script script);
present::Script ScriptInUse();
// Text the user typed that is written, a name they gave: the almanac's own
// mends of Traditional text pass it by from now on, as they pass by the names
// in the user's holiday file.
void KeepUserText(std::string_view text);

// Writes each line and a newline to standard output as UTF-8. Throws OutputFailure.
void WriteLines(const QStringList& lines);

// Writes the bytes to standard output as they are. Throws OutputFailure.
void WriteBytes(std::string_view bytes);

// Flushes and closes standard output; nothing may be written to it afterwards.
// Throws OutputFailure.
void CloseOutput();

// Writes the text to standard error as UTF-8; where that fails there is no one left to tell.
void WriteMessage(const QString& text);

}  // namespace lunova::cli
