#ifndef SONABAR_TRANSFORM_LOOKUP_FACTORY_CALL_H
#define SONABAR_TRANSFORM_LOOKUP_FACTORY_CALL_H

// Calls a one-argument factory whose calling convention is not known:
// __cdecl (caller removes the argument) and __stdcall (callee removes it)
// both return here with the stack as it was.
void* CallFactory(void* pfnFactory, const void* pArgument);

#endif
