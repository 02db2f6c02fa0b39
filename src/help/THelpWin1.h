#pragma once
// Orvane Help: one topic of the built-in help at a time, chosen by where help
// was asked (a window's Help button, else the main window's tab), with a
// contents list and Previous/Next to walk the topics. Created on first use
// and then reused; shown beside the main window, not modal.
#include <QDialog>

class TOrvane1;
#include <QList>
#include <QPair>

class QListWidget;
class QPlainTextEdit;
class QTextEdit;
class QToolBar;
class QToolButton;

class THelpWin1 : public QDialog {
    Q_OBJECT
public:
    // The main window: its place and what asked for help (its FRM..._FLG).
    explicit THelpWin1(TOrvane1 &window);
    ~THelpWin1() override;
    // The window exists (ShowHelpWin makes it once, the main window owns it).
    static inline bool HELPWIN_FLG = false;

    QToolBar *ToolBar1 = nullptr;
    QToolButton *PreviousBtn = nullptr, *NextBtn = nullptr, *ContentBtn = nullptr;
    QTextEdit *Memo1 = nullptr;      // the topic shown
    QPlainTextEdit *Memo2 = nullptr; // hidden: every topic's lines
    QListWidget *ListBox1 = nullptr; // the contents, shown over the text when asked for

    // The topic shown (0: none) and the text's size in points.
    int CurrentTopic = 0;
    int TextSize = 14;

    // Chooses the topic for where help was asked, shows it and clears the
    // windows' help flags (the window's show handler).
    void FormShow();
    void ShowTopic(int topic);
    void ContentBtnClick();
    void ListBox1Click(int position);
    void NextBtnClick();
    void PreviousBtnClick();
    void Memo1DblClick();
    void SetTextSize(int points);

    // The lines of every topic (Memo2) and the range of each topic.
    QString TopicText(int topic) const;
    // Reads every topic in a language (a topic's own file when there is one,
    // else English); the constructor reads them in the language in use.
    void LoadHelpText(const QString &language);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TOrvane1 &W;
    void SyncContents();

    // First line and line count of each topic in Memo2, by topic number - 1.
    QList<QPair<int, int>> m_ranges;
};
