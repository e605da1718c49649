// The title screen of APIVOL and the framed reduced copy of its drawing that every main-menu screen
// shows again.
#pragma once

// Draws the title screen with its flower field, lets the recorded bees fly over it until a key or a
// button, and keeps the framed reduced copy as the title image.
void DrawTitleScreen();
// Puts the title image back at its place beside the main menu.
void ShowTitleImage();
// Gives the title image's buffer back.
void ReleaseTitleImage();
