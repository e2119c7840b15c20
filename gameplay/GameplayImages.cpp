/*
 * Holds the shared set of gameplay pictures and finds image-bank entries by upper-cased name, with
 * null when there is no bank or no match.
 */
#include "gameplay/GameplayImages.h"

#include "core/IniFile.h"
#include "gfx/ImageBank.h"

GameplayImageSet GameplayImages;

TGameImagePtr FindBankImage(const std::string& name) {
  if (!ImageBank) return nullptr;
  const std::string upper = UpperCase(name);
  for (const auto& img : ImageBank->Images)
    if (img && img->name == upper) return img;
  return nullptr;
}

platform::TexturePtr FindBankTexture(const std::string& name) {
  auto img = FindBankImage(name);
  return img ? img->image : nullptr;
}
