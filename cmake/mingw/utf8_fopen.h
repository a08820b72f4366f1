/* Forced into FreeXL's Windows build: its fopen() then takes the UTF-8 path the program passes,
   as on Linux, instead of reading it in the ANSI code page. */
#ifndef PEMIKO_MINGW_UTF8_FOPEN_H
#define PEMIKO_MINGW_UTF8_FOPEN_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif
FILE* pemiko_utf8_fopen(const char* path, const char* mode);
#ifdef __cplusplus
}
#endif

#define fopen pemiko_utf8_fopen

#endif
