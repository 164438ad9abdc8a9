#pragma once
// The ending after the last boss: a starfield, a last spell of free flight under
// the congratulation picture, the ranking, the credits and two closing pictures,
// then back to the title (at once on Space).

// Scene 4's per-frame function.
void UpdateEndingScene();

// Moves and draws the 100 stars; a star that falls past the bottom comes back at the top,
// falling at base to base + range - 1 pixels per second.
void UpdateStarfield(int range, int base);

// The ending's curl objects (nothing starts them in play).
void UpdateEndingCurlUp();
void UpdateEndingCurlDown();

// Rebuilds the ranking with the best score written in and draws it.
void DrawRanking();

// One line of text, white on dark blue.
void DrawCreditLine(int x, int y, const char* text);

// The credits, seven lines; the 60-frames edition names itself in the first and sixth.
constexpr int kCreditLines = 7;
const char* const* CreditLines();
