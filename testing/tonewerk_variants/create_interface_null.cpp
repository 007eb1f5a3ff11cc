// A factory that never has an interface to give, whatever it is asked for.
extern "C" void* __cdecl CreateInterface(const void* pIID)
{
    (void)pIID;
    return nullptr;
}
