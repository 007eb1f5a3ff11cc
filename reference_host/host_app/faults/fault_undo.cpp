#include "reference_host/host_app/faults/fault_undo.h"

namespace {

FaultUndo* g_pNewest = nullptr;

}

FaultUndo::FaultUndo(std::function<void()> undo) : m_undo(std::move(undo)), m_pOlder(g_pNewest)
{
    g_pNewest = this;
}

FaultUndo::~FaultUndo()
{
    for (FaultUndo** ppLink = &g_pNewest; *ppLink; ppLink = &(*ppLink)->m_pOlder) {
        if (*ppLink == this) {
            *ppLink = m_pOlder;
            return;
        }
    }
}

void UndoAtFault()
{
    FaultUndo* pUndo = g_pNewest;
    g_pNewest = nullptr;
    for (; pUndo; pUndo = pUndo->m_pOlder)
        pUndo->m_undo();
}
