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
void ChooseDayPage::RestoreSettings(const QSettings& settings) {
    if (settings.contains(kActivitiesKey)) {
        const QStringList ticked = settings.value(kActivitiesKey).toStringList();
        for (int row = 0; row < activityList->count(); ++row) {
            QListWidgetItem* item = activityList->item(row);
            item->setCheckState(ticked.contains(SimplifiedText(item)) ? Qt::Checked : Qt::Unchecked);
        }
    }
    if (settings.contains(kAnimalsKey)) {
        const QStringList animals = settings.value(kAnimalsKey).toStringList();
        for (QCheckBox* animal : animalBoxes) animal->setChecked(animals.contains(SimplifiedText(animal)));
    }
    if (settings.contains(kBirthDatesKey)) {
        QList<QDate> dates;
        for (const QString& text : settings.value(kBirthDatesKey).toStringList())
            if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid()) dates << date;
        birthDates->SetDates(dates.mid(0, BirthDates::kMostPeople));
    }
    RestoreCheck(byBirthBox, settings, kByBirthKey);
    RestoreCheck(huangdaoBox, settings, kHuangdaoKey);
    RestoreCheck(weekendsBox, settings, kWeekendsKey);
    RestoreCheck(daysOffBox, settings, kDaysOffKey);
    RestoreCheck(notAmongJiBox, settings, kNotAmongJiKey);
}

void ChooseDayPage::SaveSettings(QSettings& settings) const {
    settings.setValue(kActivitiesKey, TickedActivities());
    QStringList animals;
    for (const QCheckBox* animal : animalBoxes)
        if (animal->isChecked()) animals << SimplifiedText(animal);
    settings.setValue(kAnimalsKey, animals);
    settings.setValue(kByBirthKey, byBirthBox->isChecked());
    QStringList dates;
    for (const QDate& date : birthDates->Dates()) dates << date.toString(Qt::ISODate);
    settings.setValue(kBirthDatesKey, dates);
    settings.setValue(kHuangdaoKey, huangdaoBox->isChecked());
    settings.setValue(kWeekendsKey, weekendsBox->isChecked());
    settings.setValue(kDaysOffKey, daysOffBox->isChecked());
    settings.setValue(kNotAmongJiKey, notAmongJiBox->isChecked());
}

}  // namespace lunova::app
