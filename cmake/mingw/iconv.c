/* Converts whole strings: FreeXL hands iconv one complete cell text at a time. */
#include "iconv.h"
#include "localcharset.h"

#include <errno.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#define UTF16LE_PAGE 1200u

/* Compares names without regard to case and returns 1 with `page` set, or 0 for an unknown name.
   "CP" must be followed only by digits: "CP1252" gives 1252, while "CP12x", "CP0" and anything
   above 65535 are refused. */
static int code_page_of(const char* name, unsigned* page) {
    if (_stricmp(name, "UTF-8") == 0) *page = CP_UTF8;
    else if (_stricmp(name, "ASCII") == 0) *page = 20127;
    else if (_stricmp(name, "MacRoman") == 0) *page = 10000;
    else if (_stricmp(name, "UTF-16LE") == 0) *page = UTF16LE_PAGE;
    else if (_strnicmp(name, "CP", 2) == 0 && name[2] >= '0' && name[2] <= '9') {
        char* end = NULL;
        unsigned long number = strtoul(name + 2, &end, 10);
        if (*end != '\0' || number == 0 || number > 65535) return 0;
        *page = (unsigned)number;
    } else return 0;
    return 1;
}

/* Accepts only conversions to UTF-8, from UTF-16LE or from a code page Windows reports as valid.
   The handle carries the source page plus one, so nothing is allocated. */
iconv_t iconv_open(const char* to_code, const char* from_code) {
    unsigned to = 0, from = 0;
    if (!code_page_of(to_code, &to) || to != CP_UTF8 || !code_page_of(from_code, &from) ||
        (from != UTF16LE_PAGE && !IsValidCodePage(from))) {
        errno = EINVAL;
        return (iconv_t)-1;
    }
    return (iconv_t)(uintptr_t)(from + 1); /* never 0 nor -1 */
}

size_t iconv(iconv_t cd, char** in, size_t* in_left, char** out, size_t* out_left) {
    /* Undoes the plus one stored by iconv_open. */
    const unsigned from = (unsigned)((uintptr_t)cd - 1);
    /* Null or empty input returns 0 and leaves every pointer and count as it was. */
    if (!in || !*in || *in_left == 0) return 0;
    /* The Windows conversion calls take int lengths, so larger buffers are refused. */
    if (*in_left > INT_MAX || *out_left > INT_MAX) {
        errno = E2BIG;
        return (size_t)-1;
    }
    wchar_t* wide = NULL;
    int wide_length = 0;
    if (from == UTF16LE_PAGE) {
        /* An odd byte count cannot hold whole 16-bit units. */
        if (*in_left % 2 != 0) {
            errno = EINVAL;
            return (size_t)-1;
        }
        wide_length = (int)(*in_left / 2);
        wide = malloc(sizeof(wchar_t) * (size_t)wide_length);
        if (!wide) {
            errno = ENOMEM;
            return (size_t)-1;
        }
        memcpy(wide, *in, *in_left);
    } else {
        /* A first call with no buffer only measures the output. MB_ERR_INVALID_CHARS makes invalid
           bytes fail here, which is reported as EILSEQ. */
        wide_length = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, *in, (int)*in_left, NULL, 0);
        if (wide_length <= 0) {
            errno = EILSEQ;
            return (size_t)-1;
        }
        wide = malloc(sizeof(wchar_t) * (size_t)wide_length);
        if (!wide) {
            errno = ENOMEM;
            return (size_t)-1;
        }
        MultiByteToWideChar(from, 0, *in, (int)*in_left, wide, wide_length);
    }
    /* Measures the UTF-8 result first. If it does not fit, nothing is written or consumed, so each
       call converts everything or nothing; "abc" as 6 UTF-16LE bytes needs 3. */
    const int needed = WideCharToMultiByte(CP_UTF8, 0, wide, wide_length, NULL, 0, NULL, NULL);
    if (needed <= 0 || (size_t)needed > *out_left) {
        free(wide);
        errno = needed <= 0 ? EILSEQ : E2BIG;
        return (size_t)-1;
    }
    WideCharToMultiByte(CP_UTF8, 0, wide, wide_length, *out, needed, NULL, NULL);
    free(wide);
    *in += *in_left;
    *in_left = 0;
    *out += needed;
    *out_left -= (size_t)needed;
    /* The whole input has been consumed at this point, and 0 means no character was converted in
       an irreversible way. */
    return 0;
}

/* Nothing to release, because the handle is only a number. */
int iconv_close(iconv_t cd) {
    (void)cd;
    return 0;
}

/* Returns "CP" followed by the active ANSI code page, a form that code_page_of accepts. The static
   buffer is shared by all callers and is large enough for "CP65535". */
const char* locale_charset(void) {
    static char name[16];
    snprintf(name, sizeof name, "CP%u", GetACP());
    return name;
}
