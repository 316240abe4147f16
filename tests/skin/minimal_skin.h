/*
 * Builds a minimal skin as a map from entry name to bytes. kMinimalIni sets values in most
 * sections, including ones like Border=0,128,300. minimalSkin pairs it with plain pictures in
 * distinct solid colours, masks painted black, grey and white, and the x.cur cursor that [Cursors]
 * names.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "skin/cursor_builder.h"
#include "skin/image.h"
#include "skin/pixel.h"
#include "skin/skin_archive_builder.h"

namespace tessarine::skin::test {

// Grey marks mask parts that are neither black nor white: the main frame's top ten rows and the
// mini map's two-pixel border.
inline constexpr Pixel kGrey = argb(255, 100, 100, 100);

inline const char* const kMinimalIni = R"([XOSkin]
Width=40
Height=30
FieldRect=4,4,35,25
TickTime=80
AnimationSpeed=0,10,20,30
DrawOperation=SRCPAINT
Border=0,128,300

[Field]
CheckSize=16
X=1,0
lenX=3
XLast=2,1
OLatest=4,1
ODanger=3,1

[MiniMap]
Width=20
Height=20
Size=2
O=4,0
DockRect=1,2,3,4
DockPoint=6,7
DockTo=8,9
ButtonMask=0,10
ButtonPosition=3,3
ButtonWidth=4
ButtonHeight=4
ButtonToolTip=Map

[XTimer]
Position=5,6
BmpPosition=0,16
Width=7
Height=9

[Score]
Width=3

[ButtonsGroups]
Number=1

[ButtonsGroup1]
Name=Undo
Number=1

[Button1Group1]
Position=10,10
Width=10
Height=10
MaskPosition=25,0
ToolTip=Take back
Operation=UNDO

[Cursors]
XMove=x.cur
OMove=IBeam
FieldNormal=arrow

[MsgXWon]
Position=10,12
Width=8
Height=4
MaxFrame=3
Ticks=2,1,3

[MsgGood]
MaxFrame=25

[ToolTip]
FontName=Sans
BackgroundColor=300,1,2
Delay=250
)";

// A skin whose every picture is there: the main window 40 by 30, its left two columns outside
// and its top ten rows inside but no drag handle; the mini map 20 by 20 with a two-pixel grey
// frame; masks white left of column 30 and black from there on.
inline std::map<std::string, Bytes> minimalSkin() {
    // A 2 by 2 cursor picture, stored as the x.cur file.
    IconPicture cursor;
    cursor.width = 2;
    cursor.height = 2;
    cursor.colours = {{1, 2}, {3, 4}};
    return {
        {"skin.ini", bytesOf(kMinimalIni)},
        {"frame.bmp", bmpOf(paint(40, 30,
                                  [](std::int32_t x, std::int32_t y) {
                                      // Columns 0 and 1 are black, which puts them outside the
                                      // shape; rows 0 to 9 of the remaining columns are grey.
                                      return x < 2 ? kOpaqueBlack : y < 10 ? kGrey : kOpaqueWhite;
                                  }))},
        {"main.bmp", bmpOf(solid(40, 30, argb(255, 1, 2, 3)))},
        {"data.bmp", bmpOf(solid(64, 32, argb(255, 4, 5, 6)))},
        {"OMain.bmp", bmpOf(solid(20, 20, argb(255, 7, 8, 9)))},
        {"OFrame.bmp", bmpOf(paint(20, 20,
                                   [](std::int32_t x, std::int32_t y) {
                                       // Two pixels on each side are grey, which leaves a white
                                       // inside of 16 by 16.
                                       const bool frame = x < 2 || y < 2 || x >= 18 || y >= 18;
                                       return frame ? kGrey : kOpaqueWhite;
                                   }))},
        {"message.bmp", bmpOf(solid(40, 10, argb(255, 10, 11, 12)))},
        {"BFrame.bmp", bmpOf(paint(40, 20,
                                   [](std::int32_t x, std::int32_t) {
                                       // The Undo button's mask at 25,0 is 10 wide, so it covers
                                       // columns 25..34: five white columns, then five black ones.
                                       return x < 30 ? kOpaqueWhite : kOpaqueBlack;
                                   }))},
        {"Buttons.bmp", bmpOf(solid(40, 20, argb(255, 13, 14, 15)))},
        {"x.cur", buildIconFile(2, {cursor})},
    };
}

}  // namespace tessarine::skin::test
