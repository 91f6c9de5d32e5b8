#include "StartPage.h"

#include <cstring>

namespace lunova::app {

namespace {

constexpr WindowPage kPages[] = {WindowPage::KeptDates};

}  // namespace

QString NameOf(WindowPage page) {
    switch (page) {
    case WindowPage::KeptDates: return QStringLiteral("dates");
    }
    return {};
}

std::optional<WindowPage> PageNamed(const QString& name) {
    for (WindowPage page : kPages)
        if (name == NameOf(page)) return page;
    return std::nullopt;
}

PageAsked PageAskedBy(int argc, char* argv[]) {
    PageAsked asked;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strncmp(argv[i], "--page=", 7) == 0) value = argv[i] + 7;
        else if (std::strcmp(argv[i], "--page") == 0) value = i + 1 < argc ? argv[++i] : "";
        else continue;
        asked.name = QString::fromLocal8Bit(value);
        asked.page = PageNamed(asked.name);
        asked.known = asked.page.has_value();
    }
    return asked;
}

}  // namespace lunova::app
