#pragma once
// The program's one bank of named images, loaded from the image folder and
// found by name (upper case).
#include <memory>
#include <string>
#include <vector>

#include "gfx/GameImage.h"

class TImageBank {
 public:
  std::vector<TGameImagePtr> Images;   // load order
  std::string Path;                    // ends with "/" or "\\" once set
  std::string Ext = ".png";

  virtual ~TImageBank() = default;
  virtual int CalcRAM() const;    // kilobytes
  virtual int CalcVRAM() const;   // kilobytes
  virtual void SetPath(const std::string& folder);
  // Loads Path + file (the file's own extension, else Ext); `name` (when not
  // "") replaces the file-derived name. A file that cannot be loaded is fatal.
  virtual TGameImagePtr Load(const std::string& file, const std::string& name, int flags, int midHandle);
  virtual TGameImagePtr LoadNoMid(const std::string& file, const std::string& name, int flags);
  virtual TGameImagePtr LoadAnim(const std::string& file, int cellW, int cellH, int first, int count, int flags,
                                 int midHandle);
  // The first image of that name; a name not in the bank is fatal.
  virtual TGameImagePtr Find(const std::string& name) const;
  // The same search without a report: none when missing.
  virtual platform::TexturePtr FindTImage(const std::string& name) const;
  virtual void Precache();

 protected:
  const TGameImagePtr* Lookup(const std::string& name) const;
};

class TImageBankNew : public TImageBank {};

// The program's bank, created by the start-up code.
extern std::shared_ptr<TImageBank> ImageBank;
