// How the store reports what went wrong: a std::runtime_error whose text says it.
#pragma once

#include <QString>

#include <stdexcept>

namespace lunova::store {

[[noreturn]] inline void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

}  // namespace lunova::store
