#pragma once
// The first page of the introductory story, shown when a new game starts.
#include "screens/PageScreen.h"

inline constexpr const char* kJournalNextButton = "journal_next_button";
inline constexpr const char* kJournalBackButton = "journal_back_button";
inline constexpr const char* kJournalContinueButton = "journal_continue_button";

// The intro's text style: left-aligned story ink, 45 characters a line, size 18.
PageText IntroTextStyle(float x, float y);

class TIntro1 : public TPageScreen {
 public:
  void Load() override;
  void Draw() override;
  std::vector<PlacedText> Texts() const override;

 protected:
  void ButtonActions() override;
};
