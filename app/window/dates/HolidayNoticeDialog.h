// The dialog that reads the State Council's notice of a year's holidays,
// pasted in: it lists the days understood (date, 休 or 班, holiday) as the
// text changes, or the sentence where reading stopped, and closes with them
// only when the notice read wholly. The page keeps them in the user's
// holiday file, as `lunova holidays --add` does.
#pragma once

#include "HolidayNotice.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace lunova::app {

class HolidayNoticeDialog : public QDialog {
    Q_OBJECT

public:
    explicit HolidayNoticeDialog(QWidget* parent = nullptr);

    // What the text gives as it stands: the days, or why not.
    const calendar::HolidayNotice& Notice() const { return notice_; }

    // Closes only with a notice that read wholly.
    void accept() override;

    QPlainTextEdit* noticeEdit;
    QLineEdit* yearEdit;  // the year of a notice pasted without its title
    QListWidget* dayList;
    QLabel* problemLabel;
    QPushButton* keepButton;

private:
    void Read();

    calendar::HolidayNotice notice_;
};

}  // namespace lunova::app
