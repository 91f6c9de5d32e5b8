#include "Output.h"

#include "ScriptedLines.h"
#include "UserHolidays.h"
#include "WholeFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace lunova::cli {

namespace {

QString outputFile;  // the file that SendOutputTo made standard output
// Its new content, put in place of an older file only once CloseOutput has it whole.
std::unique_ptr<store::WholeFile> outputReplacement;

// The converter into the reader's script, and standard output through it.
std::unique_ptr<present::ScriptConverter> converter;
// What the user typed among what is written, which the converter's mends pass by.
std::vector<std::string> userTexts;

// errno after a failed call, or EIO when the call left it unset.
[[noreturn]] void Fail() { throw OutputFailure{errno != 0 ? errno : EIO, outputFile}; }

void WriteAsIs(std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) Fail();
}

present::ScriptedLines standardOutput(nullptr, WriteAsIs);

void Write(std::string_view bytes) { standardOutput.Write(bytes); }

}  // namespace

void HoldStandardDescriptors() {
    for (const int fd : {0, 1, 2}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open() takes the lowest free number, which is fd since the lower ones are held already.
        const int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held != fd && held != -1) close(held);
    }
}

void BufferStandardOutput() {
    // stdio would pick the pipe's or file's block size, often 4 KiB: thousands of writes for one export.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
}

void SendOutputTo(const QString& file) {
    outputFile = file;
    outputReplacement = std::make_unique<store::WholeFile>(QFile::encodeName(file).toStdString());
    errno = outputReplacement->Error();
    if (errno != 0 || dup2(outputReplacement->Descriptor(), STDOUT_FILENO) == -1) Fail();
}

void WriteLines(const QStringList& lines) {
    for (const QString& line : lines) {
        const QByteArray bytes = (line + '\n').toUtf8();
        Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}

void WriteBytes(std::string_view bytes) { Write(bytes); }

void UseScript(present::Script script) {
    converter = script == present::Script::Simplified ? nullptr : std::make_unique<present::ScriptConverter>(script);
    if (converter) userTexts = present::Holidays().ownNames;
    standardOutput = present::ScriptedLines(converter.get(), WriteAsIs, userTexts);
}

void KeepUserText(std::string_view text) {
    userTexts.emplace_back(text);
    standardOutput.AddUserText(std::string(text));
}

present::Script ScriptInUse() { return converter ? converter->Target() : present::Script::Simplified; }

void CloseOutput() {
    standardOutput.Finish();
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) Fail();
    // Some file systems report a failed write only when the file is closed.
    if (std::fclose(stdout) != 0) Fail();
    if (outputReplacement && !outputReplacement->Finish()) {
        errno = outputReplacement->Error();
        Fail();
    }
}

void WriteMessage(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (converter) {
        const std::string converted = converter->Convert(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), userTexts);
        std::fwrite(converted.data(), 1, converted.size(), stderr);
        return;
    }
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

}  // namespace lunova::cli
