#include "reference_host/host_app/faults/fault_undo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Only the undos of objects still alive run, the newest first, and each
// once: a second fault finds nothing left to undo.
TEST(FaultUndoTest, RunsTheUndosAliveNewestFirstAndOnce)
{
    std::string done;
    auto gone = std::make_unique<FaultUndo>([&] { done += "gone "; });
    FaultUndo console([&] { done += "console "; });
    auto finished = std::make_unique<FaultUndo>([&] { done += "finished "; });
    FaultUndo csv([&] { done += "csv "; });
    {
        FaultUndo scoped([&] { done += "scoped "; });
    }
    gone.reset();
    finished.reset();
    FaultUndo png([&] { done += "png "; });
    UndoAtFault();
    EXPECT_EQ(done, "png csv console ");
    UndoAtFault();
    EXPECT_EQ(done, "png csv console ");
}

}
