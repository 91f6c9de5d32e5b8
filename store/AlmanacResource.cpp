#include "AlmanacResource.h"

namespace lunova::store {

QResource AlmanacResource() { return QResource(QStringLiteral(":/") + kAlmanacResourceType + '/' + kAlmanacResourceName); }

bool HasAlmanacResource() { return AlmanacResource().isValid(); }

qint64 AlmanacResourceSize() { return AlmanacResource().uncompressedSize(); }

}  // namespace lunova::store
