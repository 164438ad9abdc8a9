#pragma once
// Sound slots, wave files and MIDI music.

extern int gMidiOpen;

namespace engSound {
void ReleaseAll();
void StopMidi();
void HandleMidiEnd();
}  // namespace engSound
