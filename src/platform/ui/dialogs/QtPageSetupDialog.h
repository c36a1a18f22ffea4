#pragma once

#include <QPageSize>

#include "platform/ui/dialogs/PrintDialog.h"

namespace sw::ui {

// Paper, orientation and margins in one modal dialog. Qt's own page-setup
// dialog refuses the PDF writer, which is the only printer when none is
// installed, so this one works from page sizes alone.
PageSetupAnswer RunQtPageSetupDialog(const PageSetupRequest& request);

// The platform's paper number for a page size; user-defined for the rest.
int16_t PaperNumber(QPageSize::PageSizeId id);

}  // namespace sw::ui
