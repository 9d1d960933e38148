// The floor of the start-up benchmark: the least a Qt 6 Widgets program does
// to put a window with a few controls on screen.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A bare Qt 6 widget window"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Start"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Exit"), &window));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
