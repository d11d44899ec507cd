#include "toolkit/inputbox.h"

#include "toolkit/program.h"
#include "toolkit/twips.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <QVBoxLayout>
#include <limits>

namespace tk {
namespace {

std::function<QString(const InputBoxRequest&)>& hook()
{
    static std::function<QString(const InputBoxRequest&)> h;
    return h;
}

bool isRegionalIndicatorAt(const QString& text, qsizetype i)
{
    if (i < 0 || i + 1 >= text.size() || !text.at(i).isHighSurrogate() || !text.at(i + 1).isLowSurrogate())
        return false;
    const char32_t c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// Where the character (grapheme cluster) that starts at `pos` ends. A flag
// is a pair of regional indicators (each two code units), paired from the
// start of their run: Qt 6.4's finder pairs them one off when an emoji stands
// before the run, so runs are paired here and the finder does the rest.
qsizetype endOfCharacter(const QString& text, qsizetype pos, QTextBoundaryFinder& finder)
{
    if (isRegionalIndicatorAt(text, pos)) {
        const qsizetype flagEnd = pos + (isRegionalIndicatorAt(text, pos + 2) ? 4 : 2);
        if (flagEnd >= text.size() || isRegionalIndicatorAt(text, flagEnd))
            return flagEnd;
        finder.setPosition(flagEnd); // marks that follow a flag belong to it
        if (finder.isAtBoundary())
            return flagEnd;
    } else {
        finder.setPosition(pos);
    }
    const qsizetype next = finder.toNextBoundary();
    return next > pos ? next : text.size();
}

// Walks `text` a character at a time, for at most `most` characters. Gives
// where the last one walked ends, and how many were walked.
struct Walk {
    qsizetype end = 0;
    int characters = 0;
};

Walk walkCharacters(const QString& text, int most)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    Walk w;
    while (w.characters < most && w.end < text.size()) {
        w.end = endOfCharacter(text, w.end, finder);
        ++w.characters;
    }
    return w;
}

int countCharacters(const QString& text) { return walkCharacters(text, std::numeric_limits<int>::max()).characters; }

// Holds the answer to `limit` characters in the line edit's own editing path,
// so that typing, pasting, dropping and input methods all meet one rule: what
// the field held stays whole with the cursor where it was, and of the new
// text only what fits goes in at the cursor, never half a character. A full
// field refuses the input.
class CharacterLimit : public QValidator {
public:
    CharacterLimit(int limit, QLineEdit* edit) : QValidator(edit), m_limit(limit)
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_held = t; });
    }

    State validate(QString& input, int& pos) const override
    {
        if (input.size() <= m_limit || countCharacters(input) <= m_limit)
            return Acceptable;
        // An edit leaves the cursor after what it put in; what follows the
        // cursor was there before and stays.
        const QString after = input.mid(pos);
        const int room = m_limit - countCharacters(after);
        const QString before = room > 0 ? limitCharacters(input.left(pos), room) : QString();
        if (before + after == m_held)
            return Invalid; // nothing of it fits: text and cursor stay as they were
        input = before + after;
        pos = int(before.size());
        return Acceptable;
    }

private:
    int m_limit;
    QString m_held; // the text as the field holds it now
};

class InputBoxDialog : public QDialog {
public:
    explicit InputBoxDialog(const InputBoxRequest& r)
    {
        setObjectName(QStringLiteral("InputBox"));
        setWindowTitle(r.title);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setWindowModality(Qt::ApplicationModal);

        auto* prompt = new QLabel(r.prompt, this);
        prompt->setObjectName(QStringLiteral("prompt"));
        prompt->setWordWrap(true);
        prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        prompt->setTextFormat(Qt::PlainText);

        auto* ok = new QPushButton(tr("OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        auto* cancel = new QPushButton(tr("Cancel"), this);
        cancel->setObjectName(QStringLiteral("cancel"));
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("answer"));
        if (r.maxLength > 0)
            m_edit->setValidator(new CharacterLimit(r.maxLength, m_edit));
        m_edit->setText(r.defaultAnswer);
        m_edit->selectAll();

        auto* buttons = new QVBoxLayout;
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addStretch();
        auto* top = new QHBoxLayout;
        top->addWidget(prompt, 1);
        top->addLayout(buttons);
        auto* all = new QVBoxLayout(this);
        all->addLayout(top, 1);
        all->addWidget(m_edit);
        resize(toPixels(4800), toPixels(2400));
        move(toPixels(r.left), toPixels(r.top)); // outer top-left lands exactly there
        m_edit->setFocus();
    }

    QString answer() const { return m_edit->text(); }

private:
    QLineEdit* m_edit;
};

} // namespace

QString limitCharacters(const QString& text, int maxLength)
{
    if (maxLength <= 0 || text.size() <= maxLength)
        return text;
    return text.left(walkCharacters(text, maxLength).end);
}

void setInputBoxHook(std::function<QString(const InputBoxRequest&)> h) { hook() = std::move(h); }

QString inputBox(const InputBoxRequest& request)
{
    if (hook())
        return hook()(request);
    QPointer<InputBoxDialog> dialog = new InputBoxDialog(request);
    const int result = dialog->exec();
    // exec() runs a nested loop: check the dialog still exists before reading it.
    QString text;
    if (dialog && result == QDialog::Accepted)
        text = dialog->answer();
    delete dialog.data();
    return text;
}

} // namespace tk
