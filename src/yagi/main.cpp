// beamsmith-yagi: the dimensions of a four-element Zuzo antenna for the 2 m band.
//
// Usage:
//   beamsmith-yagi                    starts the program.
//   beamsmith-yagi --help, --version  print their text and exit, without a display.
//   beamsmith-yagi --screenshots DIR  saves PNG pictures of the three windows into DIR
//                                     (yagi-zuzo.png, yagi-informations.png,
//                                     yagi-schemas.png) and exits; 0 on success.
//                                     Works on the offscreen platform
//                                     (QT_QPA_PLATFORM=offscreen).

#include "commandline.h"
#include "desktop.h"
#include "layout.h"
#include "screenshots.h"
#include "translation.h"
#include "zuzo.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

int main(int argc, char* argv[]) {
  if (const auto status = yagi::answerInformationOption(argc, argv)) return *status;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("beamsmith-yagi"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.beamsmith.beamsmith_yagi"));
  // The installed icon of the menu entry, also on desktops that take it from the window.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.beamsmith.beamsmith_yagi")));
  yagi::installQtFrench(app);

  const QStringList arguments = QApplication::arguments();
  const qsizetype option = arguments.indexOf(QStringLiteral("--screenshots"));
  if (option >= 0) {
    if (option + 1 >= arguments.size()) {
      QTextStream(stderr) << "usage: beamsmith-yagi --screenshots DIR\n";
      return 2;
    }
    return yagi::saveScreenshots(arguments.at(option + 1)) ? 0 : 1;
  }

  yagi::QtDesktop desktop;
  yagi::Zuzo window(desktop);
  window.show();
  yagi::centreOnScreen(&window);
  return QApplication::exec();
}
