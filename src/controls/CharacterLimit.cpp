// SPDX-License-Identifier: MIT
#include "controls/CharacterLimit.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace CharacterLimit {

namespace {

// True where a high surrogate at `at` is followed by a low one, the two halves of one character.
// The bound check keeps a high half at the very end from reading past the text; it then counts
// alone.
bool pairAt(QStringView text, qsizetype at)
{
    return at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate();
}

} // namespace

qsizetype Count(QStringView text)
{
    qsizetype characters = 0;
    // Steps two units over a pair and one otherwise: "a😀" is three UTF-16 units and counts 2.
    for (qsizetype at = 0; at < text.size(); at += pairAt(text, at) ? 2 : 1)
        ++characters;
    return characters;
}

QString Left(const QString& text, qsizetype count)
{
    qsizetype at = 0;
    // Stops at the text's end when `count` exceeds it, so a count of 10 on "ab" gives "ab" whole.
    for (qsizetype taken = 0; taken < count && at < text.size(); ++taken)
        at += pairAt(text, at) ? 2 : 1;
    return text.left(at);
}

void CutBeyond(QLineEdit* box, qsizetype limit)
{
    // Qt's limit counts units and would split a pair at its edge.
    box->setMaxLength(std::numeric_limits<int>::max());
    // The setText below emits textChanged again, but the kept text is within the limit, so that
    // second call returns at once.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, limit](const QString& text) {
        if (Count(text) <= limit)
            return;
        const int cursor = box->cursorPosition();
        const QString kept = Left(text, limit);
        box->setText(kept);
        // The cursor keeps its place unless the cut text is shorter than that place; then it goes
        // to the end.
        box->setCursorPosition(std::min(cursor, int(kept.size())));
    });
}

} // namespace CharacterLimit
