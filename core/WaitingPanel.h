#pragma once

#include <QFrame>

class QLabel;

// The hidden waiting panel PPICWaitingMessage of a window that runs a long
// operation: start() shows it and repaints at once, step() lets the window
// repaint between steps, finish() hides it (before the result message).
// User input is held back while the panel is shown (nothing can re-enter the
// operation); there is no cancel and no progress bar.
class WaitingPanel : public QFrame
{
    Q_OBJECT
public:
    // Child of window, objectName "PPICWaitingMessage", hidden; its label is
    // named "lblWaitingMessage".
    explicit WaitingPanel(QWidget *window, const QString &text = QString());

    void setText(const QString &text);
    QString text() const;
    QLabel *label() const { return m_label; }

    void start();
    void step();
    void finish();

private:
    void centre();
    QLabel *m_label;
};

// Shows the panel for a scope; hidden again on every way out.
class WaitingScope
{
public:
    explicit WaitingScope(WaitingPanel *panel) : m_panel(panel)
    {
        if (m_panel)
            m_panel->start();
    }
    ~WaitingScope() { finish(); }
    void step()
    {
        if (m_panel)
            m_panel->step();
    }
    void finish()
    {
        if (m_panel)
            m_panel->finish();
        m_panel = nullptr;
    }
    WaitingScope(const WaitingScope &) = delete;
    WaitingScope &operator=(const WaitingScope &) = delete;

private:
    WaitingPanel *m_panel;
};
