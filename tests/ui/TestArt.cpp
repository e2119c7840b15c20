/*
 * Writes one-colour PNG pictures, creating the folder first. WriteDialogButtons uses it for four
 * 60 x 30 dialog buttons, each with a lighter "MO" face.
 */
#include "TestArt.h"

#include <vector>

#include "TestPictures.h"
#include "platform/Files.h"

namespace uitest {

void WriteBlock(const std::string& folder, const std::string& name, int w, int h, int r, int g, int b) {
  platform::CreateFolders(folder);
  const testpics::Rgba c{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
  // All w * h pixels are colour c with full alpha.
  testpics::WritePng(folder + name + ".png", w, h, std::vector<testpics::Rgba>(static_cast<size_t>(w * h), c));
}

void WriteDialogButtons(const std::string& folder) {
  for (const char* name : {"OK", "Yes", "No", "Cancel"}) {
    WriteBlock(folder, name, 60, 30, 40, 90, 200);
    WriteBlock(folder, std::string(name) + "MO", 60, 30, 90, 140, 250);
  }
}

}  // namespace uitest
