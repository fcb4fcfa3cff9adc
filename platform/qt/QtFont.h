// The font of the ordinary windows: "宋体" as this system has it.  The shell's windows and the
// online windows (online/qt) take it from here.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// "宋体", `pixels` high: AR PL UMing (a Song face), else WenQuanYi Zen Hei Sharp.
inline QFont WindowFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei Sharp")});
    font.setPixelSize(pixels);
    return font;
}

}  // namespace platform
