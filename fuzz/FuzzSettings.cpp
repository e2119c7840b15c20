// The settings file: the known keys are added as the game adds them, the
// text is read over them and written back.
#include <cstdint>
#include <string>

#include "FuzzSink.h"
#include "core/IniFile.h"

namespace {

const char* const kKeys[][2] = {
    {"Full Screen", "1"}, {"Sound", "1"}, {"Music", "1"}, {"Speech", "1"},
    {"Sound Volume", "100"}, {"Music Volume", "100"}, {"Speech Volume", "100"}, {"Fade", "1"},
    {"Particles", "80"}, {"Ziruve Splash", "1"}, {"Ziruve Splash2", "0"}, {"Intro", "0"},
    {"VSync", "1"}, {"Driver", "1"}, {"Sound Driver", "OpenAL Generic Software"},
    {"Full Screen Process Priority", "0"}, {"Full Screen Thread Priority", "0"},
    {"Windowed Process Priority", "0"}, {"Windowed Thread Priority", "0"}, {"Profile Name", ""},
    {"Region", "0"}, {"Language", "0"}, {"Speed", "1"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(AsBytes(data, size));
  TIniFile ini;
  for (const auto& key : kKeys) ini.Add(key[0], key[1]);
  ini.LoadFromText(text);
  const std::string saved = ini.SaveToText();
  Sink(saved.size());
  // Reading what was written keeps the same keys in the same order.
  TIniFile again;
  for (const auto& key : kKeys) again.Add(key[0], key[1]);
  again.LoadFromText(saved);
  if (again.Lines.size() != ini.Lines.size()) __builtin_trap();
  for (std::size_t i = 0; i < ini.Lines.size(); ++i)
    if (again.Lines[i].Name != ini.Lines[i].Name) __builtin_trap();
  if (const std::string* language = again.Find("LANGUAGE")) Sink(language->size());
  Sink(SplitFileLines(text).size());
  return 0;
}
