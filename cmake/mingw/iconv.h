/* The iconv subset FreeXL uses (UTF-8 out of a Windows code page, MacRoman, ASCII or
   UTF-16LE), over the Windows code-page functions: MinGW-w64 has no iconv. */
#ifndef PEMIKO_MINGW_ICONV_H
#define PEMIKO_MINGW_ICONV_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* iconv_t;

iconv_t iconv_open(const char* to_code, const char* from_code);
size_t iconv(iconv_t cd, char** in, size_t* in_left, char** out, size_t* out_left);
int iconv_close(iconv_t cd);

#ifdef __cplusplus
}
#endif

#endif
