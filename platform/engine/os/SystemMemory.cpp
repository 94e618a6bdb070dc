/*
 * Supplies the default figure for the engine's memory counter, multiplying the resident page count
 * that the Linux kernel reports by the page size.
 */
#include "platform/engine/os/SystemMemory.h"

#include <unistd.h>

#include <fstream>

#include "platform/engine/Engine.h"

namespace Platform::Engine {

SystemMemory& SystemMemory::Of(Engine& engine) {
    return engine.FindOrAttach<SystemMemory>();
}

std::int64_t SystemMemory::ProcessResidentBytes() {
    // statm: total and resident size in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // The resident count is the second field, so both must parse.
    if (!(statm >> totalPages >> residentPages)) return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? residentPages * pageSize : 0;
}

}  // namespace Platform::Engine
