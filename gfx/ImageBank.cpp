/*
 * Keeps every loaded image in load order and finds images by their upper-cased name. Load and
 * LoadAnim build a path from Path, the file and an extension, append the new image to Images and
 * return it. Lookup scans Images from the front, so the first image of a name wins; Find and
 * FindTImage wrap it with and without an error report.
 */
#include "gfx/ImageBank.h"

#include "core/ErrorReport.h"
#include "core/IniFile.h"

std::shared_ptr<TImageBank> ImageBank;

int TImageBank::CalcRAM() const {
  // Sums in a long and divides once, so three images of 600 each give 1800 / 1024 = 1, instead of
  // losing each image's remainder.
  long total = 0;
  for (const auto& img : Images) total += img->CalcRAM();
  return static_cast<int>(total / 1024);
}

int TImageBank::CalcVRAM() const {
  long total = 0;
  for (const auto& img : Images) total += img->CalcVRAM();
  return static_cast<int>(total / 1024);
}

void TImageBank::SetPath(const std::string& folder) {
  Path = folder;
  // An empty folder becomes "/", so later paths begin with "/".
  if (Path.empty() || (Path.back() != '/' && Path.back() != '\\')) Path += "/";
}

TGameImagePtr TImageBank::Load(const std::string& file, const std::string& name, int flags, int midHandle) {
  // The extension is the text after the last "." with no "/" after it.
  std::string stem = file, ext;
  const size_t dot = file.rfind('.');
  // A dot followed by a separator belongs to a folder name, so "data.v2/logo" has no extension and
  // loads "data.v2/logo" + Ext. A bare "logo." also falls back to Ext.
  if (dot != std::string::npos && file.find_first_of("/\\", dot) == std::string::npos) {
    stem = file.substr(0, dot);
    ext = file.substr(dot);
  }
  if (ext.empty() || ext == ".") ext = Ext;
  auto img = std::make_shared<TGameImage>();
  img->Load(Path + stem + ext, flags, midHandle);
  Images.push_back(img);
  if (!name.empty()) img->name = UpperCase(name);
  return img;
}

TGameImagePtr TImageBank::LoadNoMid(const std::string& file, const std::string& name, int flags) {
  return Load(file, name, flags, 0);
}

TGameImagePtr TImageBank::LoadAnim(const std::string& file, int cellW, int cellH, int first, int count, int flags,
                                   int midHandle) {
  auto img = std::make_shared<TGameImage>();
  // LoadAnim never parses an extension: Ext is always appended, and any midHandle other than 1
  // becomes 0.
  img->LoadAnim(Path + file + Ext, cellW, cellH, first, count, flags, midHandle == 1 ? 1 : 0);
  Images.push_back(img);
  return img;
}

const TGameImagePtr* TImageBank::Lookup(const std::string& name) const {
  const std::string key = UpperCase(name);
  // The result points into Images, which a later Load may reallocate, so use it before loading
  // anything else.
  for (const auto& img : Images)
    if (img->name == key) return &img;
  return nullptr;
}

TGameImagePtr TImageBank::Find(const std::string& name) const {
  if (const auto* img = Lookup(name)) return *img;
  // Returns null if the report returns.
  ReportError("Image '" + UpperCase(name) + "' was not found in the ImageBank", 1);
  return nullptr;
}

platform::TexturePtr TImageBank::FindTImage(const std::string& name) const {
  const auto* img = Lookup(name);
  return img ? (*img)->image : nullptr;
}

void TImageBank::Precache() {
  for (const auto& img : Images) img->Precache();
}
