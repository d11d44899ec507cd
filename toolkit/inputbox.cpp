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
#include <QVBoxLayout>

namespace tk {
namespace {

std::function<QString(const InputBoxRequest&)>& hook()
{
    static std::function<QString(const InputBoxRequest&)> h;
    return h;
}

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
        m_edit->setText(r.defaultAnswer);
        m_edit->selectAll();
        if (r.maxLength > 0) {
            const int limit = r.maxLength;
            // Hold typing and pasting to the limit in characters, so that an
            // accent or an emoji is never cut in half.
            connect(m_edit, &QLineEdit::textChanged, this, [this, limit](const QString& t) {
                const QString held = limitCharacters(t, limit);
                if (held != t) {
                    const QSignalBlocker block(m_edit);
                    m_edit->setText(held);
                }
            });
        }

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

// A flag is a pair of regional indicators (each two code units). Qt 6.4's
// finder breaks between the two when an emoji stands before the flag.
bool isRegionalIndicatorAt(const QString& text, qsizetype i)
{
    if (i < 0 || i + 1 >= text.size() || !text.at(i).isHighSurrogate() || !text.at(i + 1).isLowSurrogate())
        return false;
    const char32_t c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool splitsAFlag(const QString& text, qsizetype at)
{
    if (!isRegionalIndicatorAt(text, at))
        return false;
    int before = 0;
    for (qsizetype i = at - 2; isRegionalIndicatorAt(text, i); i -= 2)
        ++before;
    return before % 2 == 1;
}

} // namespace

QString limitCharacters(const QString& text, int maxLength)
{
    if (maxLength <= 0 || text.size() <= maxLength)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype end = 0;
    while (count < maxLength) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        if (splitsAFlag(text, next))
            continue;
        end = next;
        ++count;
    }
    return text.left(end);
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
