/*
 * Builds and drives the exit window. The constructor loads the picture buttons, the form picture
 * and four corner masks from the program folder, then shapes the window from RegionMask. Each
 * paint composes a fresh 16-bit surface (form picture, then buttons) and draws it with QPainter.
 * Mouse events go through FormMouseDown, FormMouseMove and FormMouseUp to the button array, which
 * answers the index of the button hit; OK clicks the hidden BitBtn1 so that accept() runs, while
 * cancel and close reject.
 */
#include "shell/ClostForm.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "graphics/SurfaceHelpers.h"
#include "platform/Blit.h"
#include "platform/Path.h"
#include "shell/WebPane.h"
#include "shell/WindowRegion.h"

namespace {

// A picture button's file and its top-left corner in window coordinates.
struct ButtonPlace {
    const char* picture;
    int x;
    int y;
};
// OK, cancel, close, in array order.
constexpr ButtonPlace kButtons[] = {
    {"Res\\Button\\queding.bmp", 42, 376},
    {"Res\\Button\\quxiao.bmp", 250, 376},
    {"Res\\Button\\close.bmp", 305, 8},
};
// Index of OK in kButtons; every higher index (cancel, close) rejects the dialog.
constexpr int kOkButton = 0;

std::unique_ptr<platform::Surface> LoadProgramPicture(const std::string& relative) {
    return GLoadPicture(platform::ProgramPath(relative));
}

}  // namespace

TClostForm::TClostForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      BitBtn1(new QPushButton(this)),
      BitBtn2(new QPushButton(this)),
      CppWebBrowser1(NewWebPane(this, 16, 135, 298, 222)) {
    // The two Qt buttons are never shown; the picture buttons end the dialog through BitBtn1's
    // clicked signal or through reject().
    BitBtn1->hide();
    BitBtn2->hide();
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    for (const ButtonPlace& b : kButtons) {
        Buttons.Add(platform::ProgramPath(b.picture), "");
        // Add appends, so Count() - 1 is the button just added; its place then comes from the
        // table.
        Buttons.SetPos(Buttons.Count() - 1, b.x, b.y);
    }
    FormBitmap = LoadProgramPicture("Res\\closeform.bmp");
    for (int i = 0; i < 4; ++i)
        CornerMasks[i] = LoadProgramPicture("Res\\mask_conner" + std::to_string(i + 1) + ".bmp");
    // So that moves with no button held also reach FormMouseMove and the button array.
    setMouseTracking(true);
    // The region is built after the size is fixed, since RegionMask works from width() and
    // height().
    setFixedSize(kWidth, kHeight);
    BuildRegion();
}

TClostForm::~TClostForm() = default;

platform::Surface TClostForm::RegionMask() const {
    platform::Surface mask(width(), height());
    platform::ColorFill(&mask, nullptr, 0xFFFF);
    for (int i = 0; i < 4; ++i) {
        const platform::Surface* corner = CornerMasks[i].get();
        // A missing mask leaves its corner as the fill.
        if (!corner) continue;
        // Even slots go left and odd right, slots 0 and 1 on top: with a 10-by-10 mask in the
        // 330-by-431 window, slot 3 lands at (320, 421).
        const int x = i % 2 == 0 ? 0 : mask.Width() - corner->Width();
        const int y = i < 2 ? 0 : mask.Height() - corner->Height();
        platform::BltFast(&mask, x, y, corner, nullptr, platform::kBltFastWait);
    }
    return mask;
}

void TClostForm::BuildRegion() { CreateRegionFromBitmap(RegionMask(), this); }

platform::Surface TClostForm::Compose() const {
    platform::Surface canvas(width(), height());
    // Without a form picture only the buttons are drawn over the canvas as the Surface constructor
    // leaves it.
    if (FormBitmap) platform::BltFast(&canvas, 0, 0, FormBitmap.get(), nullptr, platform::kBltFastWait);
    Buttons.DrawAll(canvas);
    return canvas;
}

void TClostForm::FormShow() {
    // The local page loads first; a named remote page is navigated to over it, but only the local
    // result decides whether FinishPage runs.
    const bool loaded = NavigatePane(*CppWebBrowser1, platform::ProgramPath("ad\\closead.htm"));
    if (!RemotePage.empty()) NavigatePane(*CppWebBrowser1, RemotePage);
    if (loaded) FinishPage(*CppWebBrowser1, false);
}

void TClostForm::FormMouseDown(int x, int y) {
    // A press on a button repaints it and never drags the window.
    if (Buttons.MouseDown(x, y) >= 0) {
        update();
        return;
    }
    // Off the buttons the window moves with the mouse, as a caption would.
    if (QWindow* window = windowHandle()) window->startSystemMove();
}

void TClostForm::FormMouseMove(int x, int y) {
    if (Buttons.MouseMove(x, y) >= 0) update();
}

void TClostForm::FormMouseUp(int x, int y) {
    const int clicked = Buttons.MouseUp(x, y);
    if (clicked >= 0) update();
    // A release over no button (a negative index) does nothing beyond the state change; 0 goes
    // through BitBtn1 so accept() runs by its signal; 1 and 2 reject.
    if (clicked == kOkButton)
        BitBtn1->click();
    else if (clicked > kOkButton)
        reject();
}

void TClostForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TClostForm::paintEvent(QPaintEvent*) {
    // Composed anew on every paint; the QImage wraps the canvas's pixels, which live until the
    // painter is done at the end of this function.
    const platform::Surface canvas = Compose();
    QPainter painter(this);
    painter.drawImage(0, 0, QImage(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(),
                                   canvas.Height(), canvas.Pitch(), QImage::Format_RGB16));
}

void TClostForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A new size needs a new mask, since two corners sit against the right edge and two against
    // the bottom.
    BuildRegion();
}

void TClostForm::mousePressEvent(QMouseEvent* event) {
    // Widget coordinates, the same ones the button places in kButtons use.
    const QPoint p = event->position().toPoint();
    FormMouseDown(p.x(), p.y());
}

void TClostForm::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    FormMouseMove(p.x(), p.y());
}

void TClostForm::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    FormMouseUp(p.x(), p.y());
}
