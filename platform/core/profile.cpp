#include "platform/core/profile.h"

#include "platform/core/encoding.h"
#include "platform/core/settings_file.h"

#include <climits>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {
namespace {

// What surrounds a name or a value without belonging to it.
constexpr std::string_view kBlanks = " \t\r";

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(kBlanks);
    return std::string(s.substr(first, last - first + 1));
}

// Folds case the way the settings files compare names: ASCII and the Latin-1 letters.
std::string folded(std::string_view text) {
    std::string bytes = utf8ToCp1252(text);
    for (char& c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
            c = static_cast<char>(u + 0x20);
        }
    }
    return bytes;
}

// A line break inside a name or value would end its line and start a line of its own (another
// key, another section): each carriage return and line feed is written as "_".
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = '_';
        }
    }
    return text;
}

bool inQuotes(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// A value is read without the blanks around it and without one pair of double quotes around it,
// so a value that begins or ends with a blank, or is itself in quotes, is written in quotes: it
// reads back as it was written.
std::string valueText(const std::string& value) {
    const bool blankAround = !value.empty() && (kBlanks.find(value.front()) != std::string_view::npos ||
                                                kBlanks.find(value.back()) != std::string_view::npos);
    return blankAround || inQuotes(value) ? "\"" + value + "\"" : value;
}

std::string valueRead(std::string_view text) {
    return inQuotes(text) ? std::string(text.substr(1, text.size() - 2)) : std::string(text);
}

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The settings file of the empty path: the text of a program's settings for the run, where it has
// no folder to keep them in.
std::string& settingsInMemory() {
    static std::string text;
    return text;
}

// The lines of the file; none when it is missing or cannot be read.
std::vector<std::string> readLines(const std::filesystem::path& file) {
    const auto bytes = file.empty() ? settingsInMemory() : readSettingsFile(file);
    return bytes ? splitLines(*bytes) : std::vector<std::string>{};
}

// The lines of the file a key is written into: none for a file that does not exist yet, nothing
// for one that exists but cannot be read (no permission, above the reading limit, no regular
// file) or is not the user's own, which the write must not replace by the one key.
std::optional<std::vector<std::string>> linesToUpdate(const std::filesystem::path& file) {
    if (const auto bytes = file.empty() ? settingsInMemory() : readSettingsFileToRewrite(file)) {
        return splitLines(*bytes);
    }
    return std::nullopt;
}

bool replaceFile(const std::filesystem::path& file, const std::string& text) {
    if (file.empty()) {
        settingsInMemory() = text;
        return true;
    }
    return writeSettingsFile(file, text);
}

std::optional<std::string> sectionName(const std::string& line) {
    const std::string t = trimmed(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        return trimmed(std::string_view(t).substr(1, t.size() - 2));
    }
    return std::nullopt;
}

struct KeyLine {
    std::string key;
    std::string value;
};

std::optional<KeyLine> keyLine(const std::string& line) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
        return std::nullopt;
    }
    return KeyLine{trimmed(std::string_view(line).substr(0, eq)),
                   trimmed(std::string_view(line).substr(eq + 1))};
}

std::optional<std::string> findValue(const std::string& section, const std::string& key,
                                     const std::filesystem::path& file) {
    const std::string wantedSection = folded(section);
    const std::string wantedKey = folded(key);
    bool inSection = false;
    for (const auto& line : readLines(file)) {
        if (const auto name = sectionName(line)) {
            inSection = folded(*name) == wantedSection;
        } else if (inSection) {
            if (const auto kv = keyLine(line); kv && folded(kv->key) == wantedKey) {
                return valueRead(kv->value);
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::filesystem::path& file) {
    return findValue(section, key, file).value_or(fallback);
}

std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, std::size_t bufferSize,
                                    const std::filesystem::path& file) {
    if (bufferSize == 0) {
        return {};
    }
    return utf8Left(getPrivateProfileString(section, key, fallback, file), bufferSize - 1);
}

int getPrivateProfileInt(const std::string& section, const std::string& key, int fallback,
                         const std::filesystem::path& file) {
    const auto value = findValue(section, key, file);
    if (!value) {
        return fallback;
    }
    std::size_t pos = 0;
    bool negative = false;
    if (pos < value->size() && ((*value)[pos] == '-' || (*value)[pos] == '+')) {
        negative = (*value)[pos] == '-';
        ++pos;
    }
    long long number = 0;
    for (; pos < value->size() && (*value)[pos] >= '0' && (*value)[pos] <= '9'; ++pos) {
        number = number * 10 + ((*value)[pos] - '0');
        if (number > INT_MAX) {
            number = INT_MAX;
        }
    }
    return static_cast<int>(negative ? -number : number);
}

bool writePrivateProfileString(const std::string& sectionText, const std::string& keyText,
                               const std::string& value, const std::filesystem::path& file) {
    const std::string section = oneLine(sectionText);
    const std::string key = oneLine(keyText);
    std::optional<std::vector<std::string>> existing = linesToUpdate(file);
    if (!existing) {
        return false;
    }
    std::vector<std::string>& lines = *existing;
    const std::string wantedSection = folded(section);
    const std::string wantedKey = folded(key);
    const std::string newLine = key + "=" + valueText(oneLine(value));

    std::optional<std::size_t> sectionStart;
    std::size_t sectionEnd = lines.size(); // index after the last key line of the section
    bool replaced = false;
    for (std::size_t i = 0; i < lines.size() && !replaced; ++i) {
        if (const auto name = sectionName(lines[i])) {
            if (sectionStart) {
                break;
            }
            if (folded(*name) == wantedSection) {
                sectionStart = i;
                sectionEnd = i + 1;
            }
        } else if (sectionStart) {
            if (const auto kv = keyLine(lines[i]); kv && folded(kv->key) == wantedKey) {
                lines[i] = newLine;
                replaced = true;
            } else if (!trimmed(lines[i]).empty()) {
                sectionEnd = i + 1;
            }
        }
    }
    if (!replaced) {
        if (sectionStart) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), newLine);
        } else {
            lines.push_back("[" + section + "]");
            lines.push_back(newLine);
        }
    }
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return replaceFile(file, text);
}

} // namespace platform
