/*
 * Fills TMouseState from the platform's polled mouse; Update pumps events before it reads the
 * position and buttons.
 */
#include "core/MouseState.h"

#include "platform/Events.h"

void TMouseState::Update() {
  platform::PumpEvents();
  platform::MousePosition(x, y);
  b1 = platform::MouseButtonHeld(1) ? 1 : 0;
  b2 = platform::MouseButtonHeld(2) ? 1 : 0;
  b3 = platform::MouseButtonHeld(3) ? 1 : 0;
  CalcButtonTotals();
}

void TMouseState::UpdateCoords() { platform::MousePosition(x, y); }
