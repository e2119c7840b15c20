/*
 * Looks up a picture in the current language's folder and loads it with a white mask and a
 * top-left handle. When that language lacks the file, it loads the English copy instead.
 */
#include "gameplay/LocalizedPicture.h"

#include <set>

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "platform/Files.h"
#include "readers/Glimmer.h"

namespace {

constexpr const char* kFallbackLanguage = "English";

std::string PicturePath(const std::string& language, const std::string& file) {
  return Game->DataFile("data/localize/" + language + "/" + file);
}

platform::TexturePtr LoadMasked(const std::string& path) {
  auto t = platform::LoadTexture(path, 3, 0xFFFFFF);
  if (!t) ReportError("Error loading file " + path, 1);
  // The handle is set only on a successful load. A failed load is reported at level 1 and the null
  // pointer is returned.
  if (t) platform::SetHandle(t, 0, 0);
  return t;
}

}  // namespace

platform::TexturePtr LoadLocalizedPicture(const std::string& file) {
  const std::string language = Glimmer()->LanguagePath;
  const std::string path = PicturePath(language, file);
  // The English copy is loaded without checking that it exists, so a missing English file goes
  // straight to the error report.
  if (language == kFallbackLanguage || platform::FileExists(path)) return LoadMasked(path);
  // The set lasts for the whole program, so each missing path is warned about once. insert's
  // second is false for a path already warned about.
  static std::set<std::string> warned;
  if (warned.insert(path).second)
    ReportWarning("Missing " + path + "; the " + kFallbackLanguage + " picture is shown instead");
  return LoadMasked(PicturePath(kFallbackLanguage, file));
}
