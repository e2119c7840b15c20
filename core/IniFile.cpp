/*
 * Reads and writes KEY=value settings text. TIniFile keeps a fixed list of known keys whose values
 * loading may overwrite but never extend. The free functions read or copy any file by key without
 * that list.
 */
#include "core/IniFile.h"

#include <algorithm>

#include "platform/Files.h"

namespace {
constexpr size_t kMaxFile = 64u << 10;
constexpr size_t kMaxLine = 4u << 10;
}  // namespace

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::vector<std::string> SplitFileLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    // An over-long line is cut at kMaxLine, but pos still skips the whole line, so its rest is
    // dropped, not read as a new line.
    std::string line = text.substr(pos, std::min(end - pos, kMaxLine));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // A final line break leaves pos equal to the size, so no empty last line is added; empty text
    // gives no lines.
    pos = end + 1;
  }
  return lines;
}

std::string AddTrailingSlash(const std::string& path) {
  if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
  return path + "/";
}

void TIniFile::Add(const std::string& name, const std::string& value) { Lines.push_back({UpperCase(name), value}); }

const std::string* TIniFile::Find(const std::string& upperName) const {
  for (const auto& line : Lines)
    if (line.Name == upperName) return &line.Value;
  return nullptr;
}

void TIniFile::LoadFromText(const std::string& text) {
  // Only keys already added are updated; unknown keys are ignored and later lines win. A line
  // without "=" counts as a key of the whole line with value "".
  for (const std::string& line : SplitFileLines(text.substr(0, kMaxFile))) {
    size_t eq = line.find('=');
    std::string key = UpperCase(eq == std::string::npos ? line : line.substr(0, eq));
    std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    for (auto& entry : Lines)
      if (entry.Name == key) entry.Value = value;
  }
}

std::string TIniFile::SaveToText() const {
  std::string text;
  for (const auto& line : Lines) text += line.Name + "=" + line.Value + "\n";
  return text;
}

bool TIniFile::Save() const { return platform::WriteFileAtomic(FileName + ".ini", SaveToText()); }

bool TIniFile::Load() {
  // ReadFile allows 16 MiB, but LoadFromText keeps only the first 64 KiB. The file is rewritten
  // even when it could not be read, creating it with the added values.
  if (auto text = platform::ReadFile(FileName + ".ini", 16u << 20)) LoadFromText(*text);
  return Save();
}

std::string IniReadValue(const std::string& file, const std::string& key) {
  auto text = platform::ReadFile(file, kMaxFile);
  if (!text) return "";
  const std::string wanted = UpperCase(key);
  for (const std::string& line : SplitFileLines(*text)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // The first match wins. Keys match ignoring case; the value is returned as written, blanks
    // included.
    if (UpperCase(line.substr(0, eq)) == wanted) return line.substr(eq + 1);
  }
  return "";
}

int CopyIniReplacingKey(const std::string& source, const std::string& destination, const std::string& key,
                        const std::string& value) {
  auto text = platform::ReadFile(source, kMaxFile);
  if (!text) return 0;
  const std::string wanted = UpperCase(key);
  std::string out;
  for (const std::string& line : SplitFileLines(*text)) {
    size_t eq = line.find('=');
    std::string lineKey = UpperCase(eq == std::string::npos ? line : line.substr(0, eq));
    // Matched lines get the upper-cased key. Other lines are copied as split, so CRLF becomes LF
    // and over-long lines are cut.
    if (lineKey == wanted)
      out += wanted + "=" + value + "\n";
    else
      out += line + "\n";
  }
  return platform::WriteFileAtomic(destination, out) ? 1 : 0;
}
