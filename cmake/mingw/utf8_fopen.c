/*
 * Opens a file given a UTF-8 path by converting both the path and the mode to UTF-16 for _wfopen;
 * any failed conversion or allocation gives NULL.
 */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

static wchar_t* wide_from_utf8(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, NULL, 0);
    /* Invalid UTF-8 fails here because of MB_ERR_INVALID_CHARS. */
    if (length <= 0) return NULL;
    wchar_t* wide = malloc(sizeof(wchar_t) * (size_t)length);
    if (wide) MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, length);
    return wide;
}

FILE* pemiko_utf8_fopen(const char* path, const char* mode) {
    wchar_t* wide_path = wide_from_utf8(path);
    wchar_t* wide_mode = wide_from_utf8(mode);
    FILE* file = wide_path && wide_mode ? _wfopen(wide_path, wide_mode) : NULL;
    free(wide_path);
    free(wide_mode);
    return file;
}
