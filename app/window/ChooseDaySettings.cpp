// What the 择日 page remembers between runs: the activities ticked, the
// animals, the birth dates and whether they count, and the options. The range
// is left out: the page opens on today. Names are kept in Simplified,
// whatever script the window shows.
#include "BirthDates.h"
#include "ChooseDayPage.h"
#include "ScriptedTexts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QSettings>

namespace lunova::app {

namespace {

const QString kActivitiesKey = QStringLiteral("choose/activities");
const QString kAnimalsKey = QStringLiteral("choose/animals");
const QString kByBirthKey = QStringLiteral("choose/byBirth");
const QString kBirthDatesKey = QStringLiteral("choose/birthDates");
const QString kHuangdaoKey = QStringLiteral("choose/huangdao");
const QString kWeekendsKey = QStringLiteral("choose/weekends");
const QString kDaysOffKey = QStringLiteral("choose/daysOff");
const QString kNotAmongJiKey = QStringLiteral("choose/notAmongJi");

void RestoreCheck(QCheckBox* box, const QSettings& settings, const QString& key) {
    if (settings.contains(key)) box->setChecked(settings.value(key).toBool());
}

}  // namespace

// Names the almanac no longer knows, and dates that are no dates, are passed by.
void ChooseDayPage::RestoreChoices(const QSettings& settings) {
    if (settings.contains(kActivitiesKey)) {
        const QStringList ticked = settings.value(kActivitiesKey).toStringList();
        for (int row = 0; row < List_Activities->count(); ++row) {
            QListWidgetItem* item = List_Activities->item(row);
            item->setCheckState(ticked.contains(SimplifiedText(item)) ? Qt::Checked : Qt::Unchecked);
        }
    }
    if (settings.contains(kAnimalsKey)) {
        const QStringList animals = settings.value(kAnimalsKey).toStringList();
        for (QCheckBox* animal : Check_Animals) animal->setChecked(animals.contains(SimplifiedText(animal)));
    }
    if (settings.contains(kBirthDatesKey)) {
        QList<QDate> dates;
        for (const QString& text : settings.value(kBirthDatesKey).toStringList())
            if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid()) dates << date;
        Births->SetDates(dates.mid(0, BirthDates::kMostPeople));
    }
    RestoreCheck(Check_Birth, settings, kByBirthKey);
    RestoreCheck(Check_Huangdao, settings, kHuangdaoKey);
    RestoreCheck(Check_Weekends, settings, kWeekendsKey);
    RestoreCheck(Check_DaysOff, settings, kDaysOffKey);
    RestoreCheck(Check_NotAmongJi, settings, kNotAmongJiKey);
}

void ChooseDayPage::SaveChoices(QSettings& settings) const {
    settings.setValue(kActivitiesKey, TickedActivities());
    QStringList animals;
    for (const QCheckBox* animal : Check_Animals)
        if (animal->isChecked()) animals << SimplifiedText(animal);
    settings.setValue(kAnimalsKey, animals);
    settings.setValue(kByBirthKey, Check_Birth->isChecked());
    QStringList dates;
    for (const QDate& date : Births->Dates()) dates << date.toString(Qt::ISODate);
    settings.setValue(kBirthDatesKey, dates);
    settings.setValue(kHuangdaoKey, Check_Huangdao->isChecked());
    settings.setValue(kWeekendsKey, Check_Weekends->isChecked());
    settings.setValue(kDaysOffKey, Check_DaysOff->isChecked());
    settings.setValue(kNotAmongJiKey, Check_NotAmongJi->isChecked());
}

}  // namespace lunova::app
