/* The caller's array as a host built with another compiler lays it out:
   a plain C struct whose first member points at a table of thiscall
   functions, recording each call it receives. The C++ double,
   recording_int_array.h, has the table the C++ compiler lays out; this
   one shows the library takes any that follows the ABI. */
#ifndef TESTING_HOST_DOUBLES_C_INT_ARRAY_H
#define TESTING_HOST_DOUBLES_C_INT_ARRAY_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum CIntArrayCallKind { kUnusedCall, kGetElementPtrCall, kSetElementCall };

typedef struct CIntArrayCall {
    int nKind;
    /* The index asked for; for kUnusedCall, the table slot (1 to 4). */
    int32_t nIndex;
    /* The value SetElement was handed. */
    int32_t nValue;
} CIntArrayCall;

struct CIntArrayTable;

typedef struct CIntArray {
    const struct CIntArrayTable* pTable;
    int32_t* pValues;
    int32_t nValues;
    CIntArrayCall* pCalls;
    int32_t nMaxCalls;
    /* Every call counts, also those past nMaxCalls that are not kept. */
    int32_t nCalls;
    /* Answered for an index outside the values, so the fault shows in the
       calls and not as a crash. */
    int32_t nScratch;
} CIntArray;

void CIntArrayInit(CIntArray* pArray, int32_t* pValues, int32_t nValues, CIntArrayCall* pCalls, int32_t nMaxCalls);

#ifdef __cplusplus
}
#endif

#endif
