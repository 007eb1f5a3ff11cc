// What one call of the export must do, worked out from the host contract and
// the library's decisions with the plain model of the levels. It shares no
// code with the library on purpose: if a change there moves a single level
// or call, the two disagree.
#ifndef FUZZ_EXPORT_MODEL_H
#define FUZZ_EXPORT_MODEL_H

#include "fuzz/export_case.h"
#include "fuzz/export_log.h"

#include <stddef.h>
#include <stdint.h>
#include <vector>

struct ExportExpectation {
    // The call in order, frees left out: the order of the two frees is not
    // decided.
    ExportLog log;
    // Sizes of the blocks the call obtains, each to be freed once.
    std::vector<size_t> blocks;
    // The transform's input; empty when there is no transform call.
    std::vector<float> fold;
};

// Fills e, which keeps its memory, as the case does.
void ModelExport(const ExportCase& c, bool bHostHasTransform, ExportExpectation& e);

#endif
