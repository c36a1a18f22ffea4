/*
 * Keeps one extended error code per thread, so dialogs on different threads never overwrite each
 * other's.
 */
#include "platform/ui/dialogs/CommDlgError.h"

namespace sw::ui {
namespace {
thread_local uint32_t lastError = 0;
}

uint32_t CommDlgExtendedError() { return lastError; }

void SetCommDlgExtendedError(uint32_t code) { lastError = code; }

}  // namespace sw::ui
