// The text console, keyboard and speaker of the machine.
//
// Texts are code page 437 bytes. The screen is 80 x 25; columns and rows are 1-based.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Colours of the text screen.
constexpr uint8_t Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
                  LightGray = 7, DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
                  LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15, Blink = 128;

void ClrScr();
void ClrEol();
void DelLine();
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void TextColor(uint8_t colour);      // above 15: blinking, colour value and 15
void TextBackground(uint8_t colour); // value and 7
uint8_t TextAttr();

void Write(std::string_view text);
void Write(char c);
void Write(long long number, int width = 0);
void WriteLn(std::string_view text = {});
std::string ReadLn();                // echo, backspace, ends on ENTREE
char Read();                         // one character, echoed

bool KeyPressed();
char ReadKey();                      // an extended key gives 0, then its scan code
void FlushKeyboard();                // empties the BIOS keyboard buffer
void Delay(uint32_t ms);
void Sound(uint16_t hz);
void NoSound();
