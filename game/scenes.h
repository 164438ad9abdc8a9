#pragma once
// Scene changes.

// Moves to scene `scene` behind a transition of `steps` presents that breaks up the
// picture last presented; the caller runs its resets first.
void ChangeSceneWithTransition(int scene, int steps);
