/*
 * Reports the Qt library loaded at run time, which can be newer than the headers.
 */
#include "engine/device/EngineVersion.h"

#include <QtGlobal>

namespace plinkary {

std::string EngineVersion() {
    return std::string("Qt ") + qVersion();
}

} // namespace plinkary
