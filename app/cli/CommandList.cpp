#include "Commands.h"

namespace lunova::cli {

// Each command's row, in its own file.
Command DayCommand();
Command MonthCommand();
Command CalCommand();
Command ExportCommand();
Command FindCommand();
Command AnniversaryCommand();
Command DatesCommand();
Command UpcomingCommand();
Command HolidaysCommand();
Command TrayCommand();

std::span<const Command> Commands() {
    static const Command commands[] = {
        DayCommand(),
        MonthCommand(),
        CalCommand(),
        ExportCommand(),
        FindCommand(),
        AnniversaryCommand(),
        DatesCommand(),
        UpcomingCommand(),
        HolidaysCommand(),
        TrayCommand(),
    };
    return commands;
}

}  // namespace lunova::cli
