/*
 * Builds the game's menu from manifest settings strings and filters its clicks. Create makes a
 * shared menu and hands the sounds, position and gap to Init. Both Add methods split a
 * comma-separated settings string into fields and turn them into buttons that the menu holds.
 * Clicked drops clicks on disabled buttons before the base class sees them.
 */
#include "ui/MenuNew.h"

#include "core/Globals.h"
#include "core/LeadingInt.h"
#include "readers/Manifest.h"
#include "ui/WidgetSupport.h"

int SettingInt(const std::string& field) { return LeadingInt(field); }

std::shared_ptr<TMenuNew> TMenuNew::Create(const std::string& mouseOverSound, const std::string& clickSound,
                                           float px, float py, int gap) {
  auto menu = std::make_shared<TMenuNew>();
  menu->Init(mouseOverSound, clickSound, px, py, gap);
  return menu;
}

int TMenuNew::Clicked(const std::string& buttonName) {
  if (ClickedName.empty()) return 0;   // nothing clicked (asked on every tick): no look-up
  // A disabled button reports 0 even when it was the one clicked; a name with no button falls
  // through to the base class.
  if (auto button = FindButton(buttonName); button && button->Disabled) return 0;
  return TMenu::Clicked(buttonName);
}

TButtonPtr TMenuNew::AddNewWithSettings(const std::string& settings) {
  auto field = [&](int i) { return FieldOf(settings, ',', i); };
  // Field 0 is the name and fields 1 and 2 the pictures; the position passes as 0, 0 and is then
  // set from fields 3 and 4, so "OK,ok,ok_over,100,200" puts the corner at 100, 200.
  auto button = AddNew(field(1), field(2), field(0), 0, 0, 1);
  button->x = static_cast<float>(SettingInt(field(3)));
  button->y = static_cast<float>(SettingInt(field(4)));
  return button;
}

TLocalizedButtonPtr TMenuNew::AddNewLocalized(const std::string& settings, const platform::FontPtr& font) {
  auto field = [&](int i) { return FieldOf(settings, ',', i); };
  auto button = std::make_shared<TLocalizedButton>();
  button->LoadLocalizedButton(field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7),
                              SettingInt(field(8)), SettingInt(field(9)), SettingInt(field(10)),
                              SettingInt(field(11)), SettingInt(field(12)), SettingInt(field(13)));
  button->Font = font;
  Adopt(button);
  // The name is kept in capitals, the form that button look-ups compare against; an empty name
  // field leaves whatever name LoadLocalizedButton set.
  if (!field(0).empty()) button->name = ui::Upper(field(0));
  // Field 11 as "1" centres the button: with ScreenWidth 800 and a highlight width of 300, Px
  // becomes 250.
  if (field(11) == "1") button->Px = (ScreenWidth - button->HighlightWidth()) / 2;
  IncreaseHeight(*button);
  return button;
}
