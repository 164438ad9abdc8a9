#pragma once
// The player's ship: drawing with its exhaust flame, mouse and arrow-key
// movement, the keys that fire the weapons, and the hit sequence that follows a
// shot's touch (a burst of five rings of explosion sprites, then a spell of
// invulnerability).
#include "engine/input.h"

// Polled key states, in the order Left, Right, Up, Down, C, Shift, V, Ctrl, B, N, M.
enum PlayerKey { kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyC, kKeyShift, kKeyV, kKeyCtrl, kKeyB, kKeyN, kKeyM,
                 kPlayerKeyCount };
extern KeyState gKeyStates[kPlayerKeyCount];

// Draws the flame and the ship, follows the mouse under mouse control, and runs the
// hit sequence or the invulnerability count. Once per frame, before the present.
void UpdatePlayerShip();
// Clears the velocity, polls the keys (which also fires the weapons) and moves the
// ship inside its limits. Once per frame, after the present.
void MovePlayer();
// Polls the eleven keys and the mouse buttons, sets the velocity and calls the fire routines.
void ReadPlayerInput();

// The three steps of one frame of the hit sequence, in this order.
void UpdatePlayerHitBurst();
void DrawPlayerHitBurst();
void MovePlayerHitBurst();
