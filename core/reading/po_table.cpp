// The PO files as the build wrote them into the program (scripts/translations.py).
#include "core/reading/translations.h"

namespace reading {

namespace {

#include "po_table.inc"

}  // namespace

std::span<const PoFile> poFiles() {
    return kPoFiles;
}

}  // namespace reading
