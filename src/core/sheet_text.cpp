// Turning spreadsheet numbers and date serials into the texts the grid shows.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/sheet_import.h"
#include "core/text_util.h"

namespace pemiko {

std::string sheet_number_text(double value) {
    // Non-finite values are spelled out, since neither branch below handles them.
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "inf" : "-inf");
    // Whole values below 1e15 print as integers, so 3.0 gives "3"; the bound keeps the cast in
    // range, and 1e20 instead takes the shortest form "1e+20".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
        return std::string(buf, end);
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // If to_chars fails the result is empty text.
    return std::string(buf, ec == std::errc{} ? end : buf);
}

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
long long days_from_civil(long long y, unsigned m, unsigned d) {
    // January and February count as months 11 and 12 of the year before, so a leap day falls at
    // the end of the year counted.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years, giving 400-year eras of
    // 146097 days.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1: for March 1 this is (153 * 0 + 2) / 5 + 1 - 1 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate civil_from_days(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Month indices 10 and 11 are January and February, which belong to the next calendar year.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

}  // namespace

std::string sheet_date_text(double serial, CivilDate origin, bool has_date, bool has_time) {
    // Non-finite serials and those beyond three million days are shown as plain numbers, keeping
    // the day arithmetic small.
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6) return sheet_number_text(serial);
    // Whole seconds, rounded, so that 0.5 days is 12:00:00 and not 11:59:59.
    long long total_seconds = std::llround(serial * 86400.0);
    long long days = total_seconds / 86400;
    long long seconds = total_seconds % 86400;
    // The % operator truncates toward zero, so a serial of -0.25 gives -21600 seconds and 0 days,
    // adjusted here to 64800 seconds of day -1: the day before the origin at 18:00:00.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    char buf[64];
    std::string out;
    // With neither part requested the date is still shown, so the result is never empty.
    if (has_date || !has_time) {
        // With the default origin 1899-12-30, serial 1.5 and both parts give "1899-12-31
        // 12:00:00".
        const CivilDate date = civil_from_days(days_from_civil(origin.year, origin.month, origin.day) + days);
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
        out = buf;
    }
    if (has_time) {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

DateTimeParts date_time_parts_of_format(size_t builtin_id, std::string_view format_code) {
    if (format_code.empty()) {
        // Without a format code only the built-in identifier decides: 14 to 17 are dates, 22 is
        // date and time, 18 to 21 and 45 to 47 are times.
        if ((builtin_id >= 14 && builtin_id <= 17)) return {true, false};
        if (builtin_id == 22) return {true, true};
        if ((builtin_id >= 18 && builtin_id <= 21) || (builtin_id >= 45 && builtin_id <= 47))
            return {false, true};
        return {};
    }
    bool quoted = false;
    bool year_or_day = false, month_or_minute = false, hour_or_second = false;
    const std::string code = to_lower(format_code);
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '\\' || c == '_' || c == '*')
            ++i;  // the next character is shown as it is
        else if (c == '[') {
            // Colours and locales are skipped; elapsed time ("[h]:mm") counts as time.
            const size_t close = code.find(']', i);
            // With no closing bracket the text inside runs to the end of the code.
            const std::string_view inside =
                std::string_view(code).substr(i + 1, close == std::string::npos ? close : close - i - 1);
            if (!inside.empty() && inside.find_first_not_of("hms") == std::string_view::npos)
                hour_or_second = true;
            // The loop's increment then moves past the bracket, or the loop ends when none was
            // found.
            i = close == std::string::npos ? code.size() : close;
        } else if (c == ';')
            break;  // the first section decides
        else if (c == 'y' || c == 'd')
            year_or_day = true;
        else if (c == 'h' || c == 's')
            hour_or_second = true;
        else if (c == 'm')
            month_or_minute = true;
    }
    DateTimeParts parts;
    // "m" is a month unless hours or seconds stand beside it.
    parts.date = year_or_day || (month_or_minute && !hour_or_second);
    parts.time = hour_or_second;
    return parts;
}

}  // namespace pemiko
