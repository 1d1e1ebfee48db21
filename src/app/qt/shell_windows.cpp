/*
 * Builds the shell's small windows (the splash, the user agreement, About and the usage tips) and
 * the picture helper they share. The splash's fast timer fills its progress bar; once the bar is
 * full it starts the slow timer, whose one tick unloads the splash, maximizes the main window and
 * calls the main window's UnloadSplash. The agreement's YES unloads it, shows the tips when
 * ShowTipsAtStart is 1 and enables the main menus; NO runs the main window's exit command.
 * g_splash tracks the splash so Current can find it, and both Unload and the destructor clear it.
 */
#include "app/qt/shell_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>

#include "app/workspace.h"
#include "airfoils/store/store_files.h"
#include "app/qt/fMainForm.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace qw {

using ui::Font;
using ui::PlaceTwips;

namespace {

// Start-up writes the title into the general settings before the splash loads, so the splash and
// About both read it from there.
QString ProgramTitleText() {
  return QString::fromStdString(WS().GeneralSettings()[gs::ProgramTitle].Str());
}

// A picture from the share folder's images, or a drawn one: the default stored airfoil.
QPixmap Picture(const char* file, int w, int h, bool withTitle) {
  std::string path = (std::filesystem::path(TheApp().shareFolder) / "images" / file).string();
  QPixmap pm;
  if (pm.load(QString::fromStdString(path))) return pm;  // false also when there is no file
  pm = QPixmap(w, h);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path2;
  // The outline spans 80% of the width from a 10% margin, and both axes use the same scale so the
  // shape keeps its proportions; with the title the chord line sits at 35% of the height, leaving
  // the lower part for the title and progress bar. E.g. w=400, h=280: sx=320, ox=40, oy=98.
  double sx = 0.8 * w, ox = 0.1 * w, oy = (withTitle ? 0.35 : 0.5) * h;
  for (int i = 0; i < kDefaultStorePoints; ++i) {
    // y is subtracted because pixel rows grow downward while the airfoil's y grows upward.
    QPointF pt(ox + sx * kDefaultStoreX[i], oy - sx * kDefaultStoreY[i]);
    if (i == 0) path2.moveTo(pt);
    else path2.lineTo(pt);
  }
  path2.closeSubpath();
  p.setPen(QPen(QColor(0, 0, 128), 2));
  p.setBrush(QColor(200, 210, 240));
  p.drawPath(path2);
  // A dashed grey chord line, reaching 5% of the width past each end of the outline.
  p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
  p.drawLine(QPointF(ox - 0.05 * w, oy), QPointF(ox + sx + 0.05 * w, oy));
  return pm;
}

// The splash Current returns; set by the constructor, cleared by Unload and by the destructor.
frmSplash* g_splash = nullptr;

}  // namespace

const char* const kAgreementText =
    "PREDICTION LIMITATIONS\r\n"
    "\r\n"
    "The analysis tools of Quillworth (the virtual wind tunnel, the drag polars, the wing "
    "estimates and the atmosphere models) are simplified engineering models.  The panel method "
    "assumes attached, two-dimensional, steady flow; the boundary-layer models and the "
    "transition prediction are approximations; maximum lift, stall and drag are estimates "
    "only.  Results can differ considerably from wind tunnel tests and from flight.  They must "
    "not be the only basis for any decision on which the safety of people or property "
    "depends.  Check every result against test data or an independent method.\r\n"
    "\r\n"
    "USER LICENSE AGREEMENT\r\n"
    "\r\n"
    "1. You may use this program to design, analyse and export airfoils and wings.\r\n"
    "2. The program is provided as it is, without warranty of any kind, express or implied, "
    "including fitness for a particular purpose.\r\n"
    "3. The authors are not liable for any damage or loss arising from the use of the program "
    "or of its results, including the geometry it exports to other programs and printers.\r\n"
    "4. You are responsible for checking every airfoil, template and coordinate file before "
    "you use it to build anything.\r\n"
    "\r\n"
    "Answer YES to accept these limitations and this agreement, or NO to leave the program.";

// ---------------------------------------------------------------- splash

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(kName);
  // Closing does not delete the splash; it is deleted only through Unload's deleteLater.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  // The picture is shown as the window's background brush in Form_Load, so this label stays
  // hidden.
  Picture1->hide();
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label4->setAlignment(Qt::AlignCenter);
  Label4->setFont(Font("Courier New", 12));
  // Transparent, so the background picture shows behind the title text.
  Label4->setAttribute(Qt::WA_TranslucentBackground);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // The fast timer adds 10 every 50 ms, so the bar's 0..1000 range fills in 100 ticks, about 5 s;
  // then the slow timer waits 500 ms more.
  Timer1->setInterval(500);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(50);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  // A newer splash takes over as the current one.
  g_splash = this;
}

frmSplash::~frmSplash() {
  // Cleared only when still current, so destroying an older splash leaves a newer one findable.
  if (g_splash == this) g_splash = nullptr;
}

frmSplash* frmSplash::Current() { return g_splash; }

void frmSplash::Form_Load() {
  // The drawn fallback is 6000 x 4200 twips, with room for the title.
  QPixmap pm = Picture("splash.png", ui::TwipsToPx(6000), ui::TwipsToPx(4200), true);
  Picture1->setPixmap(pm);
  Picture1->resize(pm.size());
  // The size in twips, since the bar and label below are placed as fractions of it in twips.
  const int W = static_cast<int>(ui::PxToTwips(pm.width()));
  const int H = static_cast<int>(ui::PxToTwips(pm.height()));
  resize(pm.size());
  QPalette pal = palette();
  pal.setBrush(QPalette::Window, QBrush(pm));
  setPalette(pal);
  ProgressBar1->setRange(0, 1000);
  ProgressBar1->setValue(0);
  // The bar sits 10% in from the left and 84% of the way down, 80% wide and 165 twips tall.
  PlaceTwips(ProgressBar1, static_cast<int>(0.1 * W), static_cast<int>(0.84 * H),
             static_cast<int>(0.8 * W), 165);
  Label4->setText(ProgramTitleText());
  Label4->adjustSize();
  // Centred across in pixels; the top is 67% of the height, converted from twips.
  Label4->move((width() - Label4->width()) / 2, ui::TwipsToPx(static_cast<int>(0.67 * H)));
  // Centres on the primary screen's available area; with no screen the position is left as it is.
  if (QScreen* s = QApplication::primaryScreen()) {
    QRect r = s->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
}

// Only the fast timer; the slow one is started by Timer2_Timer once the bar is full.
void frmSplash::StartTimers() { Timer2->start(); }

void frmSplash::Timer2_Timer() {
  // Steps of 10 land exactly on the 1000 maximum, so the full bar is reached.
  if (ProgressBar1->value() != ProgressBar1->maximum()) {
    ProgressBar1->setValue(ProgressBar1->value() + 10);
  } else {
    Timer1->start();
    Timer2->stop();
  }
}

void frmSplash::Timer1_Timer() {
  // Stopped first, so the sequence below runs once.
  Timer1->stop();
  fMainForm* main = MainForm();
  // deleteLater keeps this object alive until control returns to the event loop, so the rest of
  // this function still runs after Unload.
  Unload();
  // Without a main window the splash simply goes away.
  if (!main) return;
  main->showMaximized();
  main->UnloadSplash();
}

void frmSplash::Unload() {
  Timer1->stop();
  Timer2->stop();
  hide();
  // Cleared at once, so Current returns null before the deferred deletion happens.
  if (g_splash == this) g_splash = nullptr;
  deleteLater();
}

// ---------------------------------------------------------------- agreement

frmCYA::frmCYA() : MdiChild(kName) {
  fixedBorder = true;
  controlBox = false;
  minButton = maxButton = false;
  SetCaption("Quillworth User Agreement");
  // The client size is the outer size Form_Load moves to, less 120 twips across and 420 down.
  resize(ui::TwipsToPx(12060 - 120), ui::TwipsToPx(9870 - 420));
  Label1 = ui::MakeLabel(this, "Label1", "User License Agreement: Please read and either agree or do not agree below:",
                         240, 120, 11400, 360);
  Label1->setFont(Font("MS Sans Serif", 9.75, true));
  Text1 = ui::Make<QTextEdit>(this, "Text1", 240, 540, 11400, 6600);
  Text1->setFont(Font("Courier New", 8.25));
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setAcceptRichText(false);
  // The text is stored with CR LF line ends; QTextEdit gets plain LF.
  Text1->setPlainText(QString::fromUtf8(kAgreementText).replace("\r\n", "\n"));
  Text1->setReadOnly(true);
  Label2 = ui::MakeLabel(this, "Label2", "Do you accept the prediction limitations and agree to the User License Agreement?",
                         240, 7260, 11400, 360);
  Label2->setFont(Font("MS Sans Serif", 9.75, true));
  OKButton = ui::MakeButton(this, "OKButton", "YES", 2160, 7800, 2295, 735);
  OKButton->setFont(Font("MS Sans Serif", 18, true));
  CancelButton = ui::MakeButton(this, "CancelButton", "NO", 7440, 7800, 2295, 735);
  CancelButton->setFont(Font("MS Sans Serif", 18, true));
  CancelButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void frmCYA::Form_Load() { Move(2760, 3750, 12060, 9870); }

void frmCYA::keyPressEvent(QKeyEvent* e) {
  // NO is the default button: Enter answers NO unless YES has the focus.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (OKButton->hasFocus()) OKButton_Click();
    else CancelButton_Click();
    return;
  }
  // Every other key is handled as in any window.
  MdiChild::keyPressEvent(e);
}

void frmCYA::OKButton_Click() {
  App& app = TheApp();
  Unload();
  // The tips open only when the setting is exactly 1; the tips window's check box writes 0 to stop
  // them.
  if (app.ws->GeneralSettings()[gs::ShowTipsAtStart].Is(1.0)) {
    frmTip* tip = app.windows->Load<frmTip>();
    tip->SetTop(2200);
    tip->SetLeft(5);
    tip->Show();
  }
  // The menus stay disabled until the user answers YES.
  if (fMainForm* main = MainForm()) main->EnableMenus(true);
}

void frmCYA::CancelButton_Click() {
  // NO leaves through the main window's exit command; with no main window it does nothing.
  if (fMainForm* main = MainForm()) main->mnuFileExit_Click();
}

// ---------------------------------------------------------------- About

About::About() : MdiChild(kName) {
  fixedBorder = true;
  minButton = maxButton = false;
  resize(ui::TwipsToPx(7860 - 120), ui::TwipsToPx(4065 - 420));
  Image1 = ui::Make<QLabel>(this, "Image1", 120, 120, 2235, 1395);
  Image1->setFrameShape(QFrame::Box);
  Image1->setScaledContents(true);
  // Without the image file the drawn airfoil fills the box, centred with no title space.
  Image1->setPixmap(Picture("about.png", ui::TwipsToPx(2235), ui::TwipsToPx(1395), false));
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setFont(Font("MS Sans Serif", 12, true));
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  Label1->move(ui::TwipsToPx(2520), ui::TwipsToPx(240));
  auto* line = ui::Make<QFrame>(this, "Frame1", 2520, 720, 2775, 165);
  line->setFrameShape(QFrame::HLine);
  // The line is kept as a plain widget.
  Frame1 = line;
  Image2 = ui::Make<QLabel>(this, "Image2", 2520, 1080, 480, 480);
  Image2->setScaledContents(true);
  Image2->setPixmap(Picture("icon.png", ui::TwipsToPx(480), ui::TwipsToPx(480), false));
  btnIntroduction = ui::MakeButton(this, "btnIntroduction", "&Introduction", 5520, 120, 2100, 492);
  btnLicense = ui::MakeButton(this, "btnLicense", "&License", 5520, 720, 2100, 492);
  btnClose = ui::MakeButton(this, "btnClose", "&Close", 5520, 3000, 2100, 492);
  btnClose->setFont(Font("MS Sans Serif", 8.25, true));
  connect(btnIntroduction, &QPushButton::clicked, this, [this] { btnIntroduction_Click(); });
  connect(btnLicense, &QPushButton::clicked, this, [this] { btnLicense_Click(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
}

void About::Form_Load() {
  Move(2190, 1080, 7860, 4065);
  // Sized to the title text, which is only set here.
  Label1->setText(ProgramTitleText());
  Label1->adjustSize();
  SetCaption("About Quillworth Workshop");
  Refresh();
}

void About::btnIntroduction_Click() { ShowHelpTopic("intro_quillworth"); }
void About::btnLicense_Click() { ShowHelpTopic("intro_license"); }
void About::btnClose_Click() { Unload(); }

// ---------------------------------------------------------------- usage tips

frmTip::frmTip() : MdiChild(kName) {
  fixedBorder = true;
  controlBox = false;
  minButton = maxButton = false;
  SetCaption("How To Use Quillworth");
  resize(ui::TwipsToPx(5115 - 120), ui::TwipsToPx(5565 - 420));
  struct Step {
    const char* head;
    const char* text;
  };
  const Step steps[3] = {
      {"Step #1:", "Select a new airfoil from the Airfoil menu."},
      {"Step #2:", "Use the Tools menus to modify, alter, or analyze your airfoil."},
      {"Step #3:",
       "When you're finished, store it permanently in the MyAirfoils window or save it to "
       "disk.  Or export to Excel.  You can also send it directly to CATIA, SolidWorks or "
       "Rhinoceros."}};
  int top = 120;
  for (int i = 0; i < 3; ++i) {
    // The labels are named lblStep1 to lblStep3 and lblStepText1 to lblStepText3.
    const std::string head = "lblStep" + std::to_string(i + 1), text = "lblStepText" + std::to_string(i + 1);
    ui::MakeLabel(this, head.c_str(), steps[i].head, 120, top, 4600, 255)->setFont(Font("MS Sans Serif", 8.25, true));
    // The third text is taller for its longer wording; the tops run 120, 1380, 2640, so its text
    // starts at 2925 and ends at 4200, where the check box sits.
    QLabel* t = ui::MakeLabel(this, text.c_str(), steps[i].text, 480, top + 285, 4300, i == 2 ? 1275 : 900);
    t->setFont(Font("MS Sans Serif", 9.75));
    t->setWordWrap(true);
    top += i == 2 ? 1900 : 1260;
  }
  Check1 = ui::MakeCheck(this, "Check1", "Don't Show This Window Ever Again!", 120, 4200, 4700, 300);
  Command1 = ui::MakeButton(this, "Command1", "Close", 3600, 4560, 1200, 420);
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmTip::Form_Load() {
  // Only the size is set; the agreement window sets the position when it opens the tips.
  SetWidth(5115);
  SetHeight(5565);
}

void frmTip::Check1_Click() {
  // The stored value is the inverse of the box: checked writes 0, so the tips stop showing at
  // start.
  WS().GeneralSettings()[gs::ShowTipsAtStart] = Check1->isChecked() ? 0 : 1;
}

void frmTip::Command1_Click() { Unload(); }

}  // namespace qw
