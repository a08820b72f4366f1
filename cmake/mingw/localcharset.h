/* FreeXL's MinGW build includes this; the name of the ANSI code page, "CP1252" say. */
#ifndef PEMIKO_MINGW_LOCALCHARSET_H
#define PEMIKO_MINGW_LOCALCHARSET_H

#ifdef __cplusplus
extern "C" {
#endif
const char* locale_charset(void);
#ifdef __cplusplus
}
#endif

#endif
