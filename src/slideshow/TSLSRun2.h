#pragma once
// The 3D slide show player TSLSRun2: a window that plays one slide show on a
// turning cube, sphere, cone or cylinder. The pictures become, one after
// another, the object's texture, each reached through its transition, while
// the show's audio files play one after another; the object turns about its
// vertical axis once every 20 seconds throughout.
//
// It steps like the 2D player (TSSRun1), with these differences: the first
// picture stays its time + 5 s; the 3-second transition animation starts at
// every step, and a picture without an effect of its own is reached through
// the last transition that was set (straight, when none has been set yet);
// the caption names the picture; no frames, no fade of the first picture, no
// switching between fit and stretch, no Exit button (Escape, the window's
// close box, and after the end any key close it); the window is of the
// colour the Slide Show tab's colour picker shows.
//
// Steps run against deadlines of a monotonic clock and the transition's
// progress is read from the same clock, as in the 2D player. Pictures are
// decoded on worker threads at the texture's size; each transition frame is
// drawn on the GPU into the object's texture (TurningObjectView).
#include "slideshow/TSSRun1.h"
#include "engines/render/ShowObjects.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QThreadPool>

#include <memory>

class QSlider;

namespace orvane::slideshow {

class TurningObjectView;

// What the 3D player takes from the Slide Show tab's controls at Run Show.
struct Player3DSettings {
    QString show;
    ShowObject object = ShowObject::Cube;
    int sizeCode = -1;           // -1: no size chosen; 0..3: 25, 50, 75, 100 %
    bool stretch = false;        // "Stretch Photo", kept while the tab hides it for 3D
    quint32 colour = 0xFF000000; // the colour the colour picker shows (alpha-red-green-blue)
};

// The object chosen by the tab's object buttons (the cube unless another is).
ShowObject objectOfButtons(bool sphere, bool cone, bool cylinder);

// The 3D player's place: "Stretch Photo" gives 1600 x 900 at (0, 0) whatever
// the size; no size 800 x 800 at x 400 with the top unchanged; 25 % 400 x 225
// and 50 % 800 x 450 at (400, 250); 75 % 1200 x 675 at (200, 150); 100 %
// 800 x 800 at (0, 50), then maximized.
PlayerPlacement player3DPlacement(int sizeCode, bool stretch, int currentTop);

// The first picture stays its display time + 5 s, every later one its time + 3 s.
constexpr int firstStep3DInterval(qint64 displayMs) { return int(displayMs) + 5000; }

} // namespace orvane::slideshow

class TSLSRun2 : public QDialog {
    Q_OBJECT
public:
    TSLSRun2(const orvane::slideshow::Player3DSettings &settings, orvane::slideshow::SlideShowStore &store,
             bool *running = nullptr, QWidget *parent = nullptr);
    ~TSLSRun2() override;

    // Run Show with a 3D object: plays the show in a new window, modally, and
    // returns once it has closed. Does nothing while one is open: running
    // (the Slide Show tab's flag) is true from its start to its close.
    static void Run(const orvane::slideshow::Player3DSettings &settings, orvane::slideshow::SlideShowStore &store,
                    bool &running, QWidget *parent = nullptr);

    // Before the window is shown: the clock and the audio player (tests).
    void setClock(std::shared_ptr<orvane::slideshow::PlayerClock> clock);
    void setAudio(std::shared_ptr<orvane::slideshow::ShowAudio> audio);

    // The view with the turning object; its texture is TextureMaterialSource1.
    orvane::slideshow::TurningObjectView *Scene = nullptr;
    // The transition's input (the picture shown so far) and target.
    QImage TextureMaterialSource2, TextureMaterialSource3;
    QSlider *TrackBar1 = nullptr; // the transition's progress, 0 to 100

    int NUM_SECS = 0;
    int MEDIACOUNT = 0;
    bool CLOSE_FLG = false;
    QString HLDPATH;

    void FormShow();
    void NextSlide(); // one step (Timer1's tick)
    void TrackBar1Change();

    // State for callers and tests.
    const orvane::slideshow::Player3DSettings &settings() const { return m_settings; }
    orvane::slideshow::ShowObject object() const { return m_settings.object; }
    orvane::slideshow::ObjectPlacement placement() const;
    int timer1Interval() const { return m_pacer->interval(); }
    bool transitionRunning() const { return m_pacer->animationRunning(); }
    // The transition in use (TranFilter); empty while none has been set.
    QString transitionFilter() const { return m_tranFilter; }
    // Whether the object's texture shows a transition (else a picture straight).
    bool textureInTransition() const { return m_transitionShown; }
    // Path of the picture on the object (the target once its transition started).
    QString shownPath() const { return m_shownPath; }
    int pictureCount() const { return m_records.size(); }
    QSize textureSize() const { return m_textureSize; }

    // Runs what is due at the clock's time; the window's timers call it.
    void poll();
    qint64 nextWakeMs() const;
    // Waits until the pictures asked for are decoded and on the object.
    bool waitForPictures(int timeoutMs = 10000);

signals:
    void stepped();
    void showClosed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Display {
        bool active = false;
        bool first = false;
        QString to, effect;
        orvane::slideshow::KenBurns motion;
    };
    void LoadShowPictures();
    void LoadShowAudio();
    void placeWindow();
    void placeObject();
    void setCaption(const QString &path);
    void setTimer1Interval(int ms);
    void startAnimation();

    void requestPicture(const QString &path);
    void prefetch();
    void applyDisplay();

    orvane::slideshow::Player3DSettings m_settings;
    orvane::slideshow::SlideShowStore &m_store;
    // Timer1 and the transition's animation, on the player's clock.
    orvane::slideshow::ShowPacer *m_pacer = nullptr;
    // The show's audio files, counted in MEDIACOUNT.
    orvane::slideshow::ShowAudioList m_audioList{MEDIACOUNT};

    QList<orvane::slideshow::ShowFile> m_records;
    int m_cursor = 0;

    QString m_tranFilter;
    bool m_transitionShown = false;
    QString m_shownPath;

    QSize m_textureSize;
    orvane::slideshow::ShowPictures *m_pictures = nullptr; // decoded ahead on worker threads
    Display m_display;
    QImage m_onScreen;
    // The Ken Burns motion of the picture on the object, until the next step.
    orvane::slideshow::ShowMotion *m_motion = nullptr;
    qint64 m_stepDue = 0, m_stepStart = 0;

    bool m_shown = false;
    bool m_closed = false;
    bool *m_running = nullptr; // the tab's flag: true while this player is open
};
