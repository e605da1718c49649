// Graphics of the machine: the BGI operations the package draws with.
//
// Coordinates are screen pixels of the open mode; everything is clipped to the screen. Texts are code
// page 437 bytes. Pixel values are 0..15 on EGA, 0..3 in CGA mode 1, 0..1 in CGA mode 4 and on
// Hercules; colours above the mode's maximum are masked to it.
#pragma once
#include <cstdint>
#include <string_view>

// Drivers and modes, as DetectGraph reports them and InitGraph takes them.
constexpr int16_t Detect = 0, CGA = 1, EGA = 3, HercMono = 7, VGA = 9;
constexpr int16_t CGAC1 = 1, CGAHi = 4, EGAHi = 1, HercMonoHi = 0, VGAHi = 2;
constexpr int16_t grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grInvalidDriver = -4,
                  grFontNotFound = -8, grInvalidMode = -10, grError = -11;

// Fill patterns.
constexpr uint16_t EmptyFill = 0, SolidFill = 1, LineFill = 2, LtSlashFill = 3, SlashFill = 4,
                   BkSlashFill = 5, LtBkSlashFill = 6, HatchFill = 7, XHatchFill = 8,
                   InterleaveFill = 9, WideDotFill = 10, CloseDotFill = 11;
// Line styles and thickness.
constexpr uint16_t SolidLn = 0, DottedLn = 1, CenterLn = 2, DashedLn = 3, UserBitLn = 4;
constexpr uint16_t NormWidth = 1, ThickWidth = 3;
// Text.
constexpr uint16_t DefaultFont = 0, HorizDir = 0, VertDir = 1;
// PutImage operations.
constexpr uint16_t NormalPut = 0, CopyPut = 0, XORPut = 1, OrPut = 2, AndPut = 3, NotPut = 4;

void DetectGraph(int16_t& driver, int16_t& mode);
// Opens graphics (driver Detect picks the adapter's best mode). PathToDriver is accepted and unused:
// the machine carries every driver.
void InitGraph(int16_t& driver, int16_t& mode, std::string_view pathToDriver);
int16_t GraphResult();
void CloseGraph();                 // back to the 80 x 25 text screen
void SetGraphMode(int16_t mode);   // another mode of the open driver; clears the screen
int16_t GetGraphMode();
int16_t GetMaxX();
int16_t GetMaxY();
uint16_t GetMaxColor();
void GetAspectRatio(uint16_t& xasp, uint16_t& yasp);  // yasp is always 10000

void ClearDevice();
void SetColor(uint16_t colour);
uint16_t GetColor();
void SetBkColor(uint16_t colour);
void SetFillStyle(uint16_t pattern, uint16_t colour);
void SetLineStyle(uint16_t style, uint16_t pattern, uint16_t thickness);
void SetTextStyle(uint16_t font, uint16_t direction, uint16_t charSize);
int16_t TextWidth(std::string_view text);
int16_t TextHeight(std::string_view text);
void OutTextXY(int x, int y, std::string_view text);

void PutPixel(int x, int y, uint16_t colour);
uint16_t GetPixel(int x, int y);
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineTo(int x, int y);
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
void Circle(int x, int y, int radius);
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void PieSlice(int x, int y, int startAngle, int endAngle, int radius);
void FloodFill(int x, int y, uint16_t border);

// Image buffers: a 16-bit width - 1, a 16-bit height - 1 (little-endian), then the rows in the
// driver's layout (EGA: per row the four bit planes one after the other, plane 0 first, ceil(width / 8)
// bytes each; CGA: packed 2 bits a pixel in mode 1, 1 bit in mode 4; Hercules: 1 bit a pixel), the
// leftmost pixel in the high bits. ImageSize is 4 + rows x row bytes (0, and GraphResult grError,
// above 65535). GetImage reads pixels outside the screen as 0; PutImage leaves out the pixels that
// fall outside the screen and puts the rest.
uint16_t ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* bitmap);
void PutImage(int x, int y, const void* bitmap, uint16_t op);
// Checks an image buffer read from a file before PutImage trusts its header: true when its header
// and the given size fit the open mode.
bool ImageFits(const void* bitmap, uint32_t bytes);
