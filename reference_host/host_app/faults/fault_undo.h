// What must be put right when a fault ends the process, where no
// destructor runs: the console's mode and display, a temporary output
// file. An undo is registered for as long as its object lives, and a fault
// runs the newest first. The objects live on the program's main thread.
#ifndef REFERENCE_HOST_HOST_APP_FAULTS_FAULT_UNDO_H
#define REFERENCE_HOST_HOST_APP_FAULTS_FAULT_UNDO_H

#include <functional>

class FaultUndo {
public:
    explicit FaultUndo(std::function<void()> undo);
    ~FaultUndo();
    FaultUndo(const FaultUndo&) = delete;
    FaultUndo& operator=(const FaultUndo&) = delete;

private:
    friend void UndoAtFault();

    std::function<void()> m_undo;
    FaultUndo* m_pOlder;
};

// Runs the undo of every FaultUndo alive, the newest first, and forgets
// them: each runs once at most.
void UndoAtFault();

#endif
