#pragma once
// Dialogs: a panel over the current screen with a caption, optional
// pictures and a menu of buttons, reporting a result when the player closes
// it. Modality is cooperative: the owner calls Manage every logic tick and
// skips its own input while the dialog is Active, and draws the dialog last.
//
// Result protocol: Manage returns 0 while the dialog is opening or open, then
// the result once (1 for OK and Yes, -1 for No and Cancel) on the tick it
// closes (or the tick its closing transition ends), then 0 again. The owner
// acts on the first non-zero result: Kill the dialog and drop it.
//
// While a dialog is open the game's IgnoreEscapeKey is set, so Escape is the
// dialog's; a text dialog also blocks the framework's hot keys.
#include <functional>
#include <memory>
#include <string>

#include "gfx/Animation.h"
#include "gfx/Color.h"
#include "gfx/GameImage.h"
#include "gfx/Label.h"
#include "gfx/Shadow.h"
#include "gfx/Sprite.h"
#include "platform/Audio.h"
#include "platform/Draw.h"
#include "ui/Menu.h"
#include "ui/TextInput.h"

class TDialog {
 public:
  virtual ~TDialog() = default;

  enum Transition { None = 0, Opening = 1, Closing = 2 };

  TLabelPtr Caption;
  platform::TexturePtr Background;   // face picture: the dialog takes its size
  int Active = 0;
  int Disabled = 0;
  TShadowPtr Shadow;
  int DrawHighlight = 1;
  int w = 0, h = 0;
  int x = 0, y = 0;
  int Border = 20;
  TColorPtr DialogColor;
  TMenuPtr Menu;
  int MenuShow = 1;
  int Centre = 1;
  int FixedWidth = 0;
  int ReenableEscapeKey = 1;
  int OldIgnoreEscapeKey = 0;
  int CaptionOX = 0, CaptionOY = 0;
  int CaptionOffsetX = 0, CaptionOffsetY = 0;
  int CaptionCentreVert = 0;
  int MenuOX = 0, MenuOY = 0;
  TSpritePtr Header;
  std::string Ext = ".png";
  TGameImagePtr Picture;
  int PictureX = 0, PictureY = 0;
  float PictureScale = 1.0f;
  float PictureAngle = 0;
  TShadowPtr PictureShadow;
  TGameImagePtr Picture2;
  int Picture2X = 0, Picture2Y = 0;
  float Picture2Scale = 1.0f;
  float Picture2Angle = 0;
  TShadowPtr Picture2Shadow;
  TAnimationPtr TransitionIn, TransitionOut;
  int Transitioning = None;
  float DimBackground = 0;
  int FadeDialog = 0;
  int CloseResultTemp = 0;
  int CloseResult = 0;
  platform::ChannelRef FadeChannel;
  int Slide = 0;        // 0 none, 1 top, 2 right, 3 bottom, 4 left, 5 one of them at random
  int SlideExtra = 0;
  float OffsetX = 0, OffsetY = 0;
  float Alpha = 1.0f;
  std::shared_ptr<TGameSound> ActivateSound, SlideInSound, SlideOutSound;

  virtual void Init(const std::string& caption, const platform::TexturePtr& face, int width, int height, int px,
                    int py);
  virtual void Start();
  virtual void SetupCaption(const platform::FontPtr& font, const TColorPtr& colour, const TShadowPtr& shadow);
  virtual void SetTransitions(float openMs, float closeMs, float dim, int fade);
  virtual void CalcAll();
  virtual void CalcSize();
  virtual void CalcXY();
  virtual void CalcOffset();
  virtual int CaptionGetCentredX();
  virtual void HeaderLoad(const std::string& file, float px, float py);
  virtual void SetLabelsXY();
  virtual void MenuPosition();
  virtual int MenuGetCentredX();
  virtual int Manage();
  virtual int ManageCore();
  virtual int Draw();
  virtual void SetAlphas(float a);
  virtual void DoDrawHighlight(float a);
  virtual int Close(int result);
  virtual void Finalise();
  virtual void Kill();

 protected:
  // Steps of ManageCore before the menu: 0 closed, 2 the closing transition
  // has just ended (the dialog is finalised), 1 otherwise.
  int ManageTransitions();
  float CaptionHeight() const;
  bool CaptionWrapped() const;
  // The face picture with the dialog's shadow, at the slide position.
  void DrawFace();
  // Places a menu like the OK and Yes/No dialogs do, then updates it silently.
  void PlaceMenuAtBottom(TMenu& menu);
  static int MenuHeight(const TMenuPtr& menu) { return menu ? menu->h : 0; }
  // Presses a button from the keyboard (when it exists).
  static void SimulateClick(TMenu& menu, const std::string& buttonName);
};
using TDialogPtr = std::shared_ptr<TDialog>;

// A caption and one image button "OK" (Enter, Space or Escape close it).
class TDialogOK : public TDialog {
 public:
  int Gap = 50;
  static std::shared_ptr<TDialogOK> Create(const std::string& caption, const platform::TexturePtr& face, int width,
                                           int height, int px);
  virtual void MenuCreate();
  void CalcSize() override;
  void MenuPosition() override;
  int Manage() override;
  virtual int OKClick();
};

// A question with image buttons "Yes" (Enter, Space, Y) and "No" (N, Escape).
class TDialogYesNo : public TDialog {
 public:
  int Gap = 50;
  int ButtonGap = 50;
  static std::shared_ptr<TDialogYesNo> Create(const std::string& caption, const platform::TexturePtr& face,
                                              int width, int height, int px, int makeMenu);
  virtual void MenuCreate(int gap);
  void CalcSize() override;
  void MenuPosition() override;
  int Manage() override;
  virtual int YesClick();
  virtual int NoClick();
  virtual void ClickSound();
};

// Something run inside a text dialog after OK, until its Logic returns 1.
class TDialogFollowUp {
 public:
  virtual ~TDialogFollowUp() = default;
  virtual int Logic() = 0;
  virtual void Draw() = 0;
  virtual void Kill() {}
};

// A caption, a text box with a line editor, OK and optionally Cancel.
class TDialogTextInput : public TDialog {
 public:
  TLabelPtr Text;                 // style and position of the typed text
  int Gap = 30;
  TColorPtr BoxColor;
  int DrawBox = 1;
  int BoxBorderH = 10;
  int BoxBorderV = 5;
  int TextBorder = 10;
  TTextInputPtr TextInput;
  int TextYOffset = 0;
  int AllowNull = 0;
  // Validates the entry; -1 rejects it with a message.
  std::function<int(const std::string& text, std::string& message)> ErrorCheckFunc;
  // Builds the (started) dialog that shows a rejection.
  std::function<TDialogPtr(const std::string& message)> ErrorDialogFunc;
  TDialogPtr DialogOK;            // the rejection dialog while it is open
  int TextOX = 0, TextOY = 0;
  // Runs after OK; a result above 0 closes the dialog.
  std::function<int(TDialogTextInput&)> OKClickedFunc;
  std::shared_ptr<TDialogFollowUp> OKClickedScreen;
  int DrawDisabled = 0;
  int UppercaseFirstChar = 1;
  int TrimSpaces = 0;           // 1: spaces at the ends are dropped on OK

  static std::shared_ptr<TDialogTextInput> Create(const std::string& caption, const std::string& text, int maxLength,
                                                  const platform::TexturePtr& face, int width, int px, int py,
                                                  int maxPixelWidth);
  virtual void MenuCreate(int withCancel, int gap);
  virtual void SetupText(const platform::FontPtr& font, const TColorPtr& colour, const TShadowPtr& shadow,
                         int fixedWidth);
  void Start() override;
  void CalcSize() override;
  void SetLabelsXY() override;
  void MenuPosition() override;
  int Manage() override;
  virtual int OKClick(int playSound);
  virtual int ProcessOKClickedFunc();
  virtual int CancelClick();
  virtual void ClickSound();
  int Draw() override;
  void Kill() override;

 protected:
  void InitText(const std::string& text, int maxLength, int maxPixelWidth);
  // The menu that holds the buttons, and their names.
  virtual TMenu* ButtonMenu() { return Menu.get(); }
  virtual std::string OKName() const { return "OK"; }
  virtual std::string CancelName() const { return "Cancel"; }
  // Called whenever OK is accepted, before ProcessOKClickedFunc.
  virtual void Accepted() {}
  // The box and the editor.
  void DrawEntry();
  float TextHeight() const;
};
using TDialogTextInputPtr = std::shared_ptr<TDialogTextInput>;
