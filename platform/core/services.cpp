/*
 * Pairs one cursor push with one pop; the `Services` must outlive the object.
 */
#include "platform/core/services.h"

namespace platform {

WaitCursor::WaitCursor(Services& services) : services_(services) {
    services_.pushWaitCursor();
}

WaitCursor::~WaitCursor() {
    services_.popCursor();
}

} // namespace platform
