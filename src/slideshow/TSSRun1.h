#pragma once
// The 2D slide show player TSSRun1: a borderless window that shows one slide
// show picture by picture, each for its own seconds, with its transition
// animated from the picture before, frames drawn over the picture while a
// transition runs, the show's background colour around it, and the show's
// audio files played one after another.
//
// One step per picture (Timer1): the first picture stays its time + 4 s,
// every later one its time + 3 s (the 3-second transition included). While
// audio plays, the pictures start again from the first; once the last picture
// has been reached and no audio plays, the show closes at the next step.
// Escape, the Exit button, and after the end any key or a click close it.
//
// Steps are timed against deadlines of a monotonic clock (a late step does
// not push the later ones back), and the transition's progress is read from
// the same clock, so a slow frame is dropped instead of stretching the show.
// Pictures are decoded on worker threads at the size they are shown and put
// on screen on the GUI thread.
#include "engines/shows/ShowAudioList.h"
#include "engines/shows/ShowMotion.h"
#include "engines/shows/ShowPacer.h"
#include "engines/shows/ShowPictures.h"
#include "widgets/SlideSurface.h"
#include "engines/shows/SlideShowStore.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QThreadPool>
#include <QWidget>

#include <memory>

class QPushButton;
class QSlider;

namespace orvane::filters {
class Filter;
}

namespace orvane::slideshow {

// What the player takes from the Slide Show tab's controls at Run Show.
struct PlayerSettings {
    QString show;
    int sizeCode = -1; // -1: no size chosen; 0..3: 25, 50, 75, 100 % of the screen
    quint32 back = 0xFF000000, inner = 0xFF8A2BE2, outer = 0xFF2E8B57; // alpha-red-green-blue
    int innerSize = 0, outerSize = 0;
    bool stretch = false;
};

// The player window's place by size code; maximized for 100 %.
struct PlayerPlacement {
    QRect geometry;
    bool maximized = false;
};
PlayerPlacement playerPlacement(int sizeCode);
// A window rectangle kept on the screen's available area: shrunk to fit it,
// then moved in, so that no part (and no Exit button) lies off the screen.
QRect keptOnScreen(QRect wanted, QRect available);

// Step intervals in milliseconds from a picture's display time in
// milliseconds: the first picture stays its time + 4 s, every later one its
// time + 3 s.
constexpr int firstStepInterval(qint64 displayMs) { return int(displayMs) + 4000; }
constexpr int stepInterval(qint64 displayMs) { return int(displayMs) + 3000; }

} // namespace orvane::slideshow

class TSSRun1 : public QDialog {
    Q_OBJECT
public:
    TSSRun1(const orvane::slideshow::PlayerSettings &settings, orvane::slideshow::SlideShowStore &store,
            bool *running = nullptr, QWidget *parent = nullptr);
    ~TSSRun1() override;

    // Run Show: plays the show in a new player window, modally, and returns
    // once it has closed. Does nothing while a player is open: running (the
    // Slide Show tab's flag) is true from the player's start to its close.
    static void Run(const orvane::slideshow::PlayerSettings &settings, orvane::slideshow::SlideShowStore &store,
                    bool &running, QWidget *parent = nullptr);

    // Before the window is shown: the clock and the audio player (tests).
    void setClock(std::shared_ptr<orvane::slideshow::PlayerClock> clock);
    void setAudio(std::shared_ptr<orvane::slideshow::ShowAudio> audio);

    // Controls. Image1 is the picture surface's widget; Image2 and Image3 are
    // the transition's input (the picture shown so far) and target.
    QWidget *Image1 = nullptr;
    QImage Image2, Image3;
    QSlider *TrackBar1 = nullptr; // the transition's progress, 0 to 100
    QPushButton *ExitBtn = nullptr;

    // Display seconds of the picture being shown, audio files started so far,
    // the end has been reached (or Exit pressed), path of the picture shown.
    int NUM_SECS = 0;
    int MEDIACOUNT = 0;
    bool CLOSE_FLG = false;
    QString HLDPATH;

    enum class WrapMode { Original, Fit, Stretch };

    void FormShow();
    void NextSlide(); // one step (Timer1's tick)
    void TrackBar1Change();
    void ExitBtnClick();
    void Image1Click();
    void Image1DblClick();

    // State for callers and tests.
    const orvane::slideshow::PlayerSettings &settings() const { return m_settings; }
    int timer1Interval() const { return m_pacer->interval(); }
    bool timer1Enabled() const { return m_pacer->enabled(); }
    bool transitionRunning() const { return m_pacer->animationRunning(); }
    QString transitionFilter() const { return m_tranFilter; }
    // Path of the picture on screen (the target once its transition started).
    QString shownPath() const { return m_shownPath; }
    WrapMode image1WrapMode() const { return m_wrap; }
    int pictureCount() const { return m_records.size(); }
    int audioCount() const { return m_audioList.size(); }
    orvane::slideshow::SlideSurface &surface() { return *m_surface; }
    // Whether the picture on screen is moving (its Ken Burns motion).
    bool moving() const { return m_motion->active(); }

    // Runs what is due at the clock's time (a step, a frame of the
    // transition); the window's timers call it. nextWakeMs: the clock time of
    // the next step or of the transition's end, whichever comes first.
    void poll();
    qint64 nextWakeMs() const;
    // Waits until the pictures asked for are decoded and on screen, and the
    // surface has drawn its last frame.
    bool waitForPictures(int timeoutMs = 10000);

signals:
    void stepped(); // after each step
    void showClosed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a step (or the show's start) puts on screen, carried out once the
    // picture is decoded.
    struct Display {
        bool active = false;
        bool first = false;
        QString to, effect;
        orvane::slideshow::KenBurns motion;
    };
    // Moves the picture on screen from fromMs to the next step; framed: it
    // came by its transition, whose frames stay drawn over it.
    void startMotion(const QImage &picture, const orvane::slideshow::KenBurns &kb, qint64 fromMs, bool framed);
    void LoadShowPictures();
    void LoadShowAudio();
    void placeWindow();
    void placeExitBtn();
    void applyWrapMode();
    void setTimer1Interval(int ms);
    void startTransition(const QString &effect);

    void requestPicture(const QString &path);
    void prefetch();
    void applyDisplay();

    orvane::slideshow::PlayerSettings m_settings;
    orvane::slideshow::SlideShowStore &m_store;
    std::unique_ptr<orvane::slideshow::SlideSurface> m_surface;
    // Timer1 and the transition's animation, on the player's clock.
    orvane::slideshow::ShowPacer *m_pacer = nullptr;
    // The show's audio files, counted in MEDIACOUNT.
    orvane::slideshow::ShowAudioList m_audioList{MEDIACOUNT};

    QList<orvane::slideshow::ShowFile> m_records;
    int m_cursor = 0;

    QString m_tranFilter;
    QString m_shownPath;
    WrapMode m_wrap = WrapMode::Fit;

    QSize m_displaySize;
    orvane::slideshow::ShowPictures *m_pictures = nullptr; // decoded ahead on worker threads
    Display m_display;
    QImage m_onScreen; // the last picture put on screen (a transition's input)
    // The Ken Burns motion of the picture held on screen, until the step due
    // at m_stepDue.
    orvane::slideshow::ShowMotion *m_motion = nullptr;
    qint64 m_stepDue = 0;
    bool m_framedHold = false;

    bool m_shown = false;
    bool m_closed = false;
    bool *m_running = nullptr; // the tab's flag: true while this player is open
};
