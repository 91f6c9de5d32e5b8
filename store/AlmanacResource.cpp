#include "AlmanacResource.h"

#include <QResource>

namespace lunova::store {

namespace {
QResource AlmanacResource() { return QResource(QStringLiteral(":/") + kAlmanacResourceType + '/' + kAlmanacResourceName); }
}  // namespace

bool HasAlmanacResource() { return AlmanacResource().isValid(); }

qint64 AlmanacResourceSize() { return AlmanacResource().uncompressedSize(); }

}  // namespace lunova::store
