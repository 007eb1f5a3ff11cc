// A count with its noun in the right number: "1 band", "32 bands".
#ifndef REFERENCE_HOST_HOST_APP_TEXT_COUNT_TEXT_H
#define REFERENCE_HOST_HOST_APP_TEXT_COUNT_TEXT_H

#include <stdint.h>
#include <string>

inline std::string CountText(int64_t nCount, const char* pszOne, const char* pszMany)
{
    return std::to_string(nCount) + " " + (nCount == 1 ? pszOne : pszMany);
}

#endif
