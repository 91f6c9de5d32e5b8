#include "NumberText.h"

namespace lunova::present {

QString NormalizedNumberText(const QString& text) {
    QString plain = text.trimmed();  // trimmed() takes U+3000 as white space too
    for (QChar& c : plain) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19)) c = QChar(u'0' + (c.unicode() - 0xFF10));
        if (c == QChar(0xFF0D)) c = QChar(u'-');
    }
    return plain;
}

}  // namespace lunova::present
