#include "ChosenDaysSheet.h"

#include "ChosenDayColumns.h"
#include "DayRecord.h"
#include "AlmanacSchema.h"
#include "WindowScript.h"

#include <QTextDocument>

namespace lunova::app {

namespace {

QString Cell(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

}  // namespace

QString ChosenDaysHtml(const QStringList& heading, const std::vector<std::chrono::sys_days>& days) {
    QString html = QStringLiteral("<html><body>");
    for (qsizetype i = 0; i < heading.size(); ++i)
        html += (i == 0 ? QStringLiteral("<h3>%1</h3>") : QStringLiteral("<p>%1</p>")).arg(heading[i].toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (const present::ChosenDayColumn& column : present::ChosenDayColumns())
        html += QStringLiteral("<th>%1</th>").arg(Cell(std::string(column.title)));
    html += QStringLiteral("<th>宜</th><th>忌</th></tr></thead>");
    for (const std::chrono::sys_days day : days) {
        const present::DayRecord record(day);
        html += QStringLiteral("<tr>");
        for (const present::ChosenDayColumn& column : present::ChosenDayColumns()) {
            std::string text;
            column.append(text, record, present::DateForm::Iso);
            html += QStringLiteral("<td>%1</td>").arg(Cell(text));
        }
        html += QStringLiteral("<td>%1</td><td>%2</td></tr>")
                    .arg(Cell(std::string(record.Text(store::kYiColumn))), Cell(std::string(record.Text(store::kJiColumn))));
    }
    return html + QStringLiteral("</table></body></html>");
}

void PrintChosenDays(QPagedPaintDevice& device, const QStringList& heading, const std::vector<std::chrono::sys_days>& days) {
    QTextDocument document;
    document.setHtml(WindowScript::Instance().ShownOnce(ChosenDaysHtml(heading, days)));
    document.print(&device);
}

}  // namespace lunova::app
