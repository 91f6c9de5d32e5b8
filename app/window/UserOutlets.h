// Where the window's messages and web addresses go, where it asks for a file
// to save into or for a name, and where it reads the user's locale. The defaults show modal message boxes,
// file dialogs and input boxes and open the desktop's browser; tests put in recorders.
#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QPrinter;
class QPrintPreviewDialog;

namespace lunova::app {

// The application title, set before the window exists; every message box carries it.
inline const QString kApplicationTitle = QStringLiteral("Lunova");

enum class MessageKind {
    Notice,  // a plain box with one OK button
    Error,   // the error report: the same box with an error icon
};

using MessageShower = std::function<void(MessageKind kind, const QString& text)>;
using UrlOpener = std::function<void(const QUrl& url)>;
// The path of the file to save into, offered `suggestedPath` first; empty when
// the user cancels.
using SaveFileChooser = std::function<QString(const QString& suggestedPath)>;
// A line of text the user types, asked for with `prompt` and offered
// `suggested` first; nothing when the user cancels.
using TextAsker = std::function<std::optional<QString>(const QString& prompt, const QString& suggested)>;
// Opens the print dialog with a preview of what `paint` draws on the printer
// it is given, set up for A4 landscape.
using PrintPreviewer = std::function<void(const QString& title, const std::function<void(QPrinter*)>& paint)>;

void ShowMessageBox(MessageKind kind, const QString& text);
void OpenInBrowser(const QUrl& url);
// A save dialog for iCalendar files, opening in the folder of `suggestedPath`.
QString AskForCalendarFile(const QString& suggestedPath);
std::optional<QString> AskForText(const QString& prompt, const QString& suggested);
void PreviewAndPrint(const QString& title, const std::function<void(QPrinter*)>& paint);
// Opens the preview wide, on most of the screen, with the page's width filling
// it: a whole landscape page in a small dialog is too small to read.
void OpenAtReadableZoom(QPrintPreviewDialog& dialog);
// The user's locale, which on a first run chooses the script the window shows.
using LocaleReader = std::function<QLocale()>;
inline QLocale SystemLocale() { return QLocale::system(); }

struct UserOutlets {
    MessageShower showMessage = ShowMessageBox;
    UrlOpener openUrl = OpenInBrowser;
    SaveFileChooser chooseSaveFile = AskForCalendarFile;
    TextAsker askText = AskForText;
    PrintPreviewer previewPrint = PreviewAndPrint;
    LocaleReader systemLocale = SystemLocale;
};

// A plain message through `outlets`.
void ShowNotice(const UserOutlets& outlets, const QString& text);
// An error report through `outlets`, a sentence ending in a full stop.
void ReportError(const UserOutlets& outlets, const QString& text);

}  // namespace lunova::app
