// SPDX-License-Identifier: MIT
// The floor for `rurudez --reading Charlie Max`: a bare QCoreApplication
// program that prints the same reading, already written out, and ends. What
// the program costs above this is its own.
#include <QCoreApplication>

#include <cstdio>

namespace {

const char kReading[] = R"(First name: Charlie
Number: 11
Working: C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38, 3 + 8 = 11, kept as a master number.
Keywords: Hyper active, Magnetic, Impractical
Interpretation: This pet may live in his own world. He will be too high-strung to listen or obey. He will act first and think later. He will have a charm about him that makes people grow very attached to him.

Last name: Max
Number: 2
Working: M 4 + A 1 + X 6 = 11, 1 + 1 = 2.
Keywords: Loving, Peaceful, Thoughtful
Interpretation: This pet will be the loving and gentle kinds. He will need peace and harmony around him to be happy. He will bond easily with other pets and will love going outdoors. He will be calm and laid back. He will not like to be fussed over.
)";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString text = QString::fromUtf8(kReading);
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
