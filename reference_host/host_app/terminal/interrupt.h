// Ctrl-C as the host takes it: a request to stop after the block it is
// playing, so that the outputs hold what was played.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_INTERRUPT_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_INTERRUPT_H

// From now on Ctrl-C and Ctrl-Break only set a flag.
void CatchInterrupt();
bool Interrupted();

#endif
