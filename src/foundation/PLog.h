/*
 * Offers logging as constant function objects, one set for each of three log types. The type is a
 * template argument, and each call builds its text and hands it to Log::Write(), so thresholds and
 * listeners apply as usual.
 */
#pragma once

#include "foundation/Log.h"
#include "foundation/math/Color.h"
#include "foundation/text/Format.h"

/// Log lines with channels, colours and "{0}" formats.
namespace plinkary::PLog {

inline std::string InChannel(std::string_view channels, std::string_view message) {
    return Format("[{0}] {1}", channels, message);
}

inline std::string AddColorToMessage(std::string_view message, Color color) {
    return Format("<color=#{0}>{1}</color>", color.ToHexRgb(), message);
}

template <LogType Type>
struct Plain {
    void operator()(std::string_view message) const { Log::Write(Type, message); }
    void operator()(std::string_view message, Color color) const { (*this)(AddColorToMessage(message, color)); }
};

template <LogType Type>
struct Channelled {
    void operator()(std::string_view channels, std::string_view message) const {
        Log::Write(Type, InChannel(channels, message));
    }
    // The colour is added first and the channel second, so the tag stays outside the colour:
    // "[Net] <color=#...>lost</color>".
    void operator()(std::string_view channels, std::string_view message, Color color) const {
        (*this)(channels, AddColorToMessage(message, color));
    }
};

template <LogType Type>
struct Formatted {
    // The text is a pattern even when no arguments follow, unlike in Plain, which passes an
    // uncoloured message on unchanged.
    void operator()(std::string_view format, const auto&... arguments) const {
        Log::Write(Type, Format(format, arguments...));
    }
};

template <LogType Type>
struct FormattedInChannel {
    void operator()(std::string_view channels, std::string_view format, const auto&... arguments) const {
        // The channel is joined to the pattern before the arguments go in: "Net" and "{0} ms"
        // become "[Net] {0} ms", and 20 makes it "[Net] 20 ms". Channel text is therefore read as
        // part of the pattern.
        Log::Write(Type, Format(InChannel(channels, format), arguments...));
    }
};

// These write the lowest log type, so a console threshold of Warning hides them from standard
// error and keeps the two groups below.
inline constexpr Plain<LogType::Info> Debug;
inline constexpr Channelled<LogType::Info> DebugChannel;
inline constexpr Formatted<LogType::Info> DebugFormat;
inline constexpr FormattedInChannel<LogType::Info> DebugFormatChannel;

inline constexpr Plain<LogType::Warning> Warning;
inline constexpr Channelled<LogType::Warning> WarningChannel;
inline constexpr Formatted<LogType::Warning> WarningFormat;
inline constexpr FormattedInChannel<LogType::Warning> WarningFormatChannel;

inline constexpr Plain<LogType::Error> Error;
inline constexpr Channelled<LogType::Error> ErrorChannel;
inline constexpr Formatted<LogType::Error> ErrorFormat;
inline constexpr FormattedInChannel<LogType::Error> ErrorFormatChannel;

using Log::Exception;

} // namespace plinkary::PLog
