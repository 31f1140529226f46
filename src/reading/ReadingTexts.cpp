// SPDX-License-Identifier: MIT
#include "reading/ReadingTexts.h"

#include <QCoreApplication>

namespace {

// The engine's reading table, keyword line and interpretation of each
// number in table order, marked so that lupdate finds them; the engine
// itself knows nothing of Qt. A text changed in the engine and not here
// stays English (tst_Catalogues says so).
const char* const kMarked[] = {
    // 1
    QT_TRANSLATE_NOOP("Reading", "Leader, Ambitious, Independent"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet will not need anyone to lead him. He will be happy on his own and will always find new "
                      "ways to satisfy his curiosity. He will be impulsive and will love to be the centre of attention "
                      "and in charge of everything. He will be hard to train."),
    // 2
    QT_TRANSLATE_NOOP("Reading", "Loving, Peaceful, Thoughtful"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet will be the loving and gentle kinds. He will need peace and harmony around him to be "
                      "happy. He will bond easily with other pets and will love going outdoors. He will be calm and "
                      "laid back. He will not like to be fussed over."),
    // 3
    QT_TRANSLATE_NOOP("Reading", "Outgoing, Happy, Cheerful"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet is full of life and enthusiastic about life. He will dislike being put into a routine "
                      "and will be very hard to discipline. He will be full of energy and vigour from morning till "
                      "night. He will be a lovable companion. He will love going out with his owner."),
    // 4
    QT_TRANSLATE_NOOP("Reading", "Hard Working, Practical, Rigid"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet will be difficult to handle as he will have a mind of his own. He will need to feel "
                      "secure to be happy and will stay calm even in chaos. He will be disciplined and will keep a "
                      "routine. He will dislike his owner missing any part of it."),
    // 5
    QT_TRANSLATE_NOOP("Reading", "Bold, Daring, Restlessness"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet will be bold and fearless. He will enjoy everything that is done for him. He will love "
                      "being groomed. He will be easily distracted. He will not be afraid of new things and will be "
                      "keen to try everything. He will be adventurous. He may even wander off alone."),
    // 6
    QT_TRANSLATE_NOOP("Reading", "Warm, Caring, Comfort"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet is the kinds who is most likely to stay at home. He would rather lie on the rug by the "
                      "fire than go out and explore the world. He will seek safety and comfort before any luxury that "
                      "life can offer him. He will console others when they are down and will like to be consoled when "
                      "he is down himself."),
    // 7
    QT_TRANSLATE_NOOP("Reading", "Aloof, Observe, Discover"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet will be a thinker. He will look down on others who fall short of his high standards. He"
                      " will always observe carefully before he acts. He will love to discover new things around him."),
    // 8
    QT_TRANSLATE_NOOP("Reading", "Decisive, Forceful, Control"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet will seek to have control over everyone around him. He will know what he wants and will"
                      " let no one stand in his way. He can be trained to reach high goals in life. He will prefer to "
                      "be alone and will play only when he is in the mood for it."),
    // 9
    QT_TRANSLATE_NOOP("Reading", "Dream, Imagination, Intuitive"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet will be intuitive and understanding. He will understand everything that goes on around "
                      "him. He will be a dreamer who may sleep and dream all day long. He will know what his owner is "
                      "thinking even before the owner does, and he will catch on to things easily."),
    // 11
    QT_TRANSLATE_NOOP("Reading", "Hyper active, Magnetic, Impractical"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet may live in his own world. He will be too high-strung to listen or obey. He will act "
                      "first and think later. He will have a charm about him that makes people grow very attached to "
                      "him."),
    // 22
    QT_TRANSLATE_NOOP("Reading", "Practical, Sensible, Mission"),
    QT_TRANSLATE_NOOP("Reading",
                      "This pet has his goals clearly laid out in front of him. He will be very practical and "
                      "particular about how things are done. He will not accept a refusal. He will have pleasing "
                      "manners and will always get his way."),
};

} // namespace

namespace ReadingTexts {

// Turns each marked English text into a QString, decoded as UTF-8 in the same way that translate()
// reads its source texts, and keeps the order of kMarked: the keyword line of a number, then its
// interpretation, for 1 to 9, 11 and 22, which makes twenty-two texts. No catalogue is consulted,
// so the list stays English whatever language is loaded.
QStringList Marked()
{
    QStringList texts;
    // The loop runs over the array itself, so a text added to kMarked or removed from it changes
    // the list with no count to keep in step.
    for (const char* text : kMarked)
        texts.append(QString::fromUtf8(text));
    return texts;
}

// Looks the text up under the context "Reading", the same context that QT_TRANSLATE_NOOP gives
// every entry of kMarked. A text under another context, or one missing from kMarked and so never
// extracted by lupdate, is not found, and translate() then returns the English source text itself.
QString Translated(std::string_view english)
{
    // translate() wants the text with its terminating zero.
    const QByteArray text(english.data(), qsizetype(english.size()));
    // A string_view need not be followed by a zero, so its bytes are copied into a QByteArray,
    // which ends its data with one; handing english.data() over directly could read past the view
    // into whatever follows it.
    return QCoreApplication::translate("Reading", text.constData());
}

} // namespace ReadingTexts
