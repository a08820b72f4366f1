/*
 * Turns an immediate repaint of a changed field into an invalidation of that field's rectangle
 * only.
 */
#include "gui/deferred_status_bar.h"

namespace pemiko {

void DeferredStatusBar::DoUpdateStatusText(int number) {
    wxRect field;
    if (GetFieldRect(number, field)) Refresh(true, &field);
}

}  // namespace pemiko
