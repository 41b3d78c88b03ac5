#pragma once

#include <QFrame>

class QLabel;

namespace core {

// The hidden waiting panel PPICWaitingMessage of a window that runs a long
// operation: start() shows it and repaints at once, step() lets the window
// repaint between steps, finish() hides it (before the result message).
// While the panel is shown the window takes no clicks, keys or close requests:
// they are dropped, not kept for later, so nothing re-enters or repeats the
// operation (other windows, such as a message box, work as usual). There is no
// cancel and no progress bar.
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
    bool busy() const { return m_busy; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centre();
    QLabel *m_label;
    bool m_busy = false;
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

} // namespace core
