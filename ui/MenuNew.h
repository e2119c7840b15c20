#pragma once
// The game's menu: buttons described by settings strings of the resource
// manifest, and no clicks reported for disabled buttons.
#include <memory>
#include <string>

#include "platform/Draw.h"
#include "ui/LocalizedButton.h"
#include "ui/Menu.h"

class TMenuNew : public TMenu {
 public:
  static std::shared_ptr<TMenuNew> Create(const std::string& mouseOverSound, const std::string& clickSound, float px,
                                          float py, int gap);
  int Clicked(const std::string& buttonName) override;
  // "name,picture,mouse-over picture,x,y" (pictures in the menu folder,
  // without extension): a plain button with its top-left corner at x, y.
  virtual TButtonPtr AddNewWithSettings(const std::string& settings);
  // The 14-field localised button: name, label key, three highlighted and
  // three normal pictures (with extension), x, y, middle width, "1" to
  // centre on the screen, label colours highlighted and normal.
  virtual TLocalizedButtonPtr AddNewLocalized(const std::string& settings, const platform::FontPtr& font);
};
using TMenuNewPtr = std::shared_ptr<TMenuNew>;

// A whole number from a settings field: leading blanks and a sign allowed,
// digits up to the first other character, 0 when there are none; saturated
// to the int range.
int SettingInt(const std::string& field);
