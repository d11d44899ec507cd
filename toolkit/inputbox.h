#pragma once
// The name prompt: a modal text prompt with a prompt text, a title, a default
// answer and a top-left place in twips. It returns the text typed, or the
// empty text on Cancel. Timers keep firing while it is open.
#include <QString>
#include <functional>

namespace tk {

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultAnswer;
    float left = 0; // outer top-left, twips from the screen's top-left
    float top = 0;
    int maxLength = 0; // 0: no limit; otherwise characters, not code units
};

QString inputBox(const InputBoxRequest& request);

// Tests answer the prompt through this seam instead of the dialog. The hook
// gets the request and returns the answer (empty for Cancel).
void setInputBoxHook(std::function<QString(const InputBoxRequest&)> hook);

// The first `maxLength` characters (grapheme clusters) of `text`.
QString limitCharacters(const QString& text, int maxLength);

} // namespace tk
