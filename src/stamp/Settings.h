#pragma once

#include <optional>
#include <string>

namespace sw::stamp {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// What a frame's text stamp says: the picture's capture time (its file's
// time when it has none), its file's time, its number in the movie, its
// file's name, or a text of the user's.
enum class What { Taken, Modified, Frame, Name, Text };

constexpr const char* kDefaultTimeFormat = "%Y-%m-%d %H:%M";
constexpr double kDefaultSize = 0.05;
constexpr double kDefaultOpacity = 0.5;

struct TextStamp {
    What what = What::Taken;
    std::string text;  // What::Text
    std::string timeFormat = kDefaultTimeFormat;
    Corner corner = Corner::BottomRight;
    double size = kDefaultSize;  // the text's height as a share of the frame's

    bool operator==(const TextStamp&) const = default;
};

struct Watermark {
    std::string path;
    double opacity = kDefaultOpacity;
    Corner corner = Corner::TopRight;

    bool operator==(const Watermark&) const = default;
};

// Everything drawn over a run's frames; nothing when both are absent.
struct Settings {
    std::optional<TextStamp> text;
    std::optional<Watermark> watermark;

    bool Any() const { return text || watermark; }
    bool operator==(const Settings&) const = default;
};

}  // namespace sw::stamp
