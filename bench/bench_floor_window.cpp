// SPDX-License-Identifier: MIT
// The floor for the figures of the running program: a bare Qt window of the
// main window's size with what the user meets there and nothing else. A
// line edit named as the first name box, and two pages, the input page in
// front; Alt+G raises the result page, Alt+D clears the box and brings the
// input page back. Screen readers see the same names as in Rurudez, so one
// script drives and times both alike.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(567, 378);

    auto* result = new QWidget(&window);
    result->setAccessibleName(QStringLiteral("Result page"));
    result->setGeometry(0, 32, 567, 287);
    auto* back = new QPushButton(QStringLiteral("&Do It Once Again"), result);
    back->setGeometry(281, 255, 280, 25);

    auto* input = new QWidget(&window);
    input->setAccessibleName(QStringLiteral("Input page"));
    input->setGeometry(0, 32, 567, 287);
    input->setAutoFillBackground(true);
    auto* box = new QLineEdit(input);
    box->setAccessibleName(QStringLiteral("Pet's first name"));
    box->setGeometry(149, 141, 267, 23);
    auto* go = new QPushButton(QStringLiteral("&Get Reading"), input);
    go->setGeometry(143, 232, 280, 25);

    QObject::connect(go, &QPushButton::clicked, result, &QWidget::raise);
    QObject::connect(back, &QPushButton::clicked, input, [input, box] {
        box->clear();
        input->raise();
        box->setFocus();
    });
    window.show();
    box->setFocus();
    return app.exec();
}
