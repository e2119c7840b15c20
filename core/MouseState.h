#pragma once
// Position and buttons of the mouse pointer as the logic sees them. The
// drawn pointer (image, sparkle trail) derives from this.
class TMouseState {
 public:
  virtual ~TMouseState() = default;

  int Active = 1;
  int x = 0, y = 0;     // logical screen pixels
  int z = 0;            // wheel, in 120ths of a notch
  int b1 = 0, b2 = 0, b3 = 0, mb = 0;   // left, right, middle held; their sum
  int h1 = 0, h2 = 0, h3 = 0, mh = 0;   // presses since the hits were cleared; their sum

  virtual void On() { Active = 1; }
  virtual void Off() { Active = 0; }
  // Reads the platform's polled mouse (used while input is polled).
  virtual void Update();
  // Once per logic tick; returns 1 when active.
  virtual int Manage() { return Active ? 1 : 0; }
  // In a window: refreshes the position from the system cursor.
  virtual void UpdateCoords();
  virtual void ClearButtons() {
    b1 = b2 = b3 = mb = 0;
    ClearMouseHit();
  }
  virtual void ClearMouseHit() { h1 = h2 = h3 = mh = 0; }
  virtual int GetMb() { return mb; }
  // The press total; with `clear` the press is consumed, so one press clicks
  // at most one button.
  virtual int GetMh(int clear) {
    int hits = mh;
    if (clear) ClearMouseHit();
    return hits;
  }
  virtual void CalcButtonTotals() {
    mb = b1 + b2 + b3;
    mh = h1 + h2 + h3;
  }
  // Once per frame. The plain state draws nothing.
  virtual void Draw() {}
};
