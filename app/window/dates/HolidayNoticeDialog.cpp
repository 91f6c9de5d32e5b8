/*
 * Parses a pasted notice anew on each edit and lets the dialog be accepted only with a result that
 * read wholly. The constructor wires the text and the year to Read, which replaces notice_ and
 * then derives the day list, the problem line and the save button from it. accept tests the same
 * notice_, so after an accepted close Notice() holds the days that were on show.
 */
#include "HolidayNoticeDialog.h"

#include "FactsText.h"
#include "ScriptedTexts.h"
#include "ShortDate.h"
#include "Widgets.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lunova::app {

namespace {

using namespace std::chrono;

// The four texts go into a single arg call, so a percent mark inside a holiday's name is not taken
// for a placeholder. iso_encoding counts Monday as 1 and Sunday as 7, and that number is what
// WeekdayText gets.
QString DayText(const calendar::HolidayDay& day) {
    return QStringLiteral("%1 %2\t%3\t%4")
        .arg(QString::fromStdString(calendar::IsoDateText(year_month_day{day.day})),
             QString::fromStdString(present::WeekdayText(static_cast<int>(weekday{day.day}.iso_encoding()))),
             QString::fromUtf8(calendar::ShiftName(day.shift)), QString::fromStdString(day.holiday));
}

}  // namespace

HolidayNoticeDialog::HolidayNoticeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("holidayNoticeDialog"));
    setWindowTitle(QStringLiteral("读取节假日安排"));

    auto* lead = new QLabel(QStringLiteral("把国务院办公厅关于部分节假日安排的通知粘贴在下面，连同标题；"
                                           "读懂的日子列在右边，保存后加入假日文件。"),
                            this);
    lead->setWordWrap(true);
    noticeEdit = Named(new QPlainTextEdit(this), "noticeTextEdit");
    noticeEdit->setPlaceholderText(QStringLiteral("国务院办公厅关于2027年部分节假日安排的通知……"));
    yearEdit = Named(new QLineEdit(this), "noticeYearEdit");
    yearEdit->setPlaceholderText(QStringLiteral("标题里的年份"));
    // Unfinished input such as 20 is let stand while it is typed, and textChanged fires for it
    // too, so Read can be handed a year below 1900.
    yearEdit->setValidator(new QIntValidator(1900, 2200, yearEdit));
    yearEdit->setToolTip(QStringLiteral("通知没有标题时，填它的年份"));
    dayList = Named(new QListWidget(this), "noticeDaysList");
    problemLabel = Named(new QLabel(this), "noticeProblemLabel");
    problemLabel->setStyleSheet(QStringLiteral("color: #b00020"));
    problemLabel->setWordWrap(true);
    problemLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    keepButton = buttons->button(QDialogButtonBox::Ok);
    keepButton->setText(QStringLiteral("保存"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &HolidayNoticeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &HolidayNoticeDialog::reject);

    auto* noticeLabel = new QLabel(QStringLiteral("通知(&T)："), this);
    noticeLabel->setBuddy(noticeEdit);
    auto* yearLabel = new QLabel(QStringLiteral("年份(&Y)："), this);
    yearLabel->setBuddy(yearEdit);
    auto* daysLabel = new QLabel(QStringLiteral("读懂的日子(&D)："), this);
    daysLabel->setBuddy(dayList);

    auto* left = new QVBoxLayout;
    left->addWidget(noticeLabel);
    left->addWidget(noticeEdit, 1);
    auto* year = new QFormLayout;
    year->addRow(yearLabel, yearEdit);
    left->addLayout(year);
    auto* right = new QVBoxLayout;
    right->addWidget(daysLabel);
    right->addWidget(dayList, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lead);
    page->addLayout(columns, 1);
    page->addWidget(problemLabel);
    page->addWidget(buttons);
    resize(760, 480);

    noticeEdit->setAccessibleName(QStringLiteral("节假日安排：通知"));
    yearEdit->setAccessibleName(QStringLiteral("节假日安排：年份"));
    dayList->setAccessibleName(QStringLiteral("节假日安排：读懂的日子"));

    connect(noticeEdit, &QPlainTextEdit::textChanged, this, &HolidayNoticeDialog::Read);
    connect(yearEdit, &QLineEdit::textChanged, this, &HolidayNoticeDialog::Read);
    ShowTreeInScript(this);
    // No edit has fired a signal yet, so this call puts notice_ and the save button into their
    // state for empty text.
    Read();
}

void HolidayNoticeDialog::Read() {
    const QString text = noticeEdit->toPlainText();
    dayList->clear();
    // Text of nothing but whitespace is not parsed and shows no problem. notice_ is still
    // replaced, or the days of the text just deleted would stay in it.
    if (text.trimmed().isEmpty()) {
        notice_ = {};
        notice_.why = "empty";
        SetShownText(problemLabel, QString());
        keepButton->setEnabled(false);
        return;
    }
    // An empty year field gives 0 here, as toInt does for whatever is no number.
    notice_ = calendar::ReadHolidayNotice(text.toStdString(), yearEdit->text().toInt());
    // The list is filled before the result is judged, so it shows the days notice_ carries even
    // when reading stopped early.
    for (const calendar::HolidayDay& day : notice_.days) dayList->addItem(DayText(day));
    ShowInScript(dayList);
    QString problem;
    if (!notice_.Read()) {
        problem = QStringLiteral("读不懂这份通知，没有可保存的日子");
        // Each arg works on its own piece before the pieces are joined, so percent marks in the
        // quoted sentence stay as they are.
        if (!notice_.sentence.empty()) problem += QStringLiteral("。停在：“%1”").arg(QString::fromStdString(notice_.sentence));
        problem += QStringLiteral("（%1）").arg(QString::fromStdString(notice_.why));
    }
    SetShownText(problemLabel, problem);
    keepButton->setEnabled(notice_.Read());
}

// Disabling the button does not stop a direct call of accept; with an unread notice the dialog
// then simply stays open.
void HolidayNoticeDialog::accept() {
    if (notice_.Read()) QDialog::accept();
}

}  // namespace lunova::app
