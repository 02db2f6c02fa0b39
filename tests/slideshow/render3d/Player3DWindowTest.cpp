// The 3D slide show player on a clock driven by hand: its steps (the first
// picture 5 s longer than its time, a transition at every step, the last
// transition reused by a picture without one, repeats while audio plays, the
// end), the object, its turn and colour, the window's place, keys, and Run
// Show. Runs offscreen, where the view shows the texture flat; the OpenGL
// drawing is tested under Xvfb (ObjectRendererTest, Player3DScreenshotTest).
#include "slideshow/PlayerFixture.h"

#include "core/TOrvane1.h"
#include "organizer/OrganizerTreeModel.h"
#include "slideshow/TSLSRun2.h"
#include "slideshow/TurningObjectView.h"
#include "slideshow/SlideShowArea.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <climits>

using namespace orvane;
using namespace orvane::testing;
using orvane::slideshow::Player3DSettings;
using orvane::slideshow::ShowObject;

namespace {

// Returns the largest single-channel difference between the two colours. For example, (128,0,128)
// against (126,2,131) gives 3.
int colourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class Player3DWindowTest : public AppFixture {
protected:
    // The order of setup matters. The app windows must exist before a player is given the slide
    // show flag. The table folder must exist before the store opens its three tables in it. The
    // audio fake takes the manual clock, so audio time moves only when a test moves `manual->t`.
    void SetUp() override
    {
        AppFixture::SetUp();
        createWindows();
        ASSERT_TRUE(QDir(root()).mkpath("PlayerTables"));
        store.open(rootFile("PlayerTables"), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
        manual = std::make_shared<ManualClock>();
        audio = std::make_shared<ClockedAudio>(manual);
    }
    // The player is destroyed before the app is torn down, because it was given a pointer to a
    // flag held by the app's slide show area.
    void TearDown() override
    {
        player.reset();
        AppFixture::TearDown();
    }

    // Adds a file to the current show. With `missing` set, the path is still listed but no file is
    // written, so the player meets an entry it cannot load. Any other picture is a 160x90 image of
    // one colour.
    QString addPicture(const QString &name, const QString &time, const QString &effect = "FadeTransition",
                       QRgb colour = 0xFF3366CC, bool missing = false)
    {
        const QString path = rootFile(name);
        if (!missing)
            writePicture(path, 160, 90, colour);
        store.addFile(show, path, time, effect, "now");
        return path;
    }
    // Lists an audio file with an empty time and effect. A negative length records no length in
    // the audio fake.
    QString addAudio(const QString &name, double seconds)
    {
        const QString path = rootFile(name);
        store.addFile(show, path, QString(), QString(), "now");
        if (seconds >= 0)
            audio->lengths.insert(path, seconds);
        return path;
    }
    // Size code 0 gives the 400x225 window from the placement table, small enough for every test
    // that does not set a size.
    static Player3DSettings quarter(ShowObject object = ShowObject::Cube)
    {
        Player3DSettings s;
        s.object = object;
        s.sizeCode = 0;
        return s;
    }
    // Both connections must be made before `show()` so that no step or close is missed. `closedAt`
    // is reset so that each run in a loop starts as not closed. `startedAt` makes every recorded
    // time relative to this start.
    void start(Player3DSettings settings = quarter())
    {
        settings.show = show;
        closedAt = -1;
        player = std::make_unique<TSLSRun2>(settings, store, &Orvane1->SlideShows->SLIDESHOW2_FLG);
        player->setClock(manual);
        player->setAudio(audio);
        startedAt = manual->t;
        QObject::connect(player.get(), &TSLSRun2::showClosed, [this] { closedAt = manual->t - startedAt; });
        QObject::connect(player.get(), &TSLSRun2::stepped, [this] {
            steps.push_back({now(), QFileInfo(player->shownPath()).fileName(), player->timer1Interval(),
                             player->CLOSE_FLG, player->windowTitle()});
        });
        player->show();
        ASSERT_TRUE(player->waitForPictures());
    }
    // Moves the clock from one wake time to the next, never past `end`, and polls the player at
    // each one. `std::max` keeps the clock from going back if a wake time is already past. The
    // loop stops at a close or after 10000 rounds. The clock jumps to `end` only when the show is
    // still open, so `closedAt` and the clock agree at the moment of closing.
    void advance(qint64 ms)
    {
        const qint64 end = manual->t + ms;
        for (int guard = 0; guard < 10000 && manual->t < end && closedAt < 0; ++guard) {
            manual->t = std::max(manual->t, std::min(end, player->nextWakeMs()));
            player->poll();
            ASSERT_TRUE(player->waitForPictures());
        }
        if (closedAt < 0)
            manual->t = end;
    }
    qint64 now() const { return manual->t - startedAt; }
    // In an offscreen run the view shows the texture flat, so the middle pixel is the picture's
    // colour with no lighting.
    QRgb centre() { return player->Scene->grabFrame().pixel(player->Scene->width() / 2, player->Scene->height() / 2); }

    // One record per step: its time since the start, the file name shown, the next step interval,
    // whether the step closes the show, and the caption.
    struct StepSeen {
        qint64 at;
        QString shown;
        int interval;
        bool closing;
        QString caption;
    };

    slideshow::SlideShowStore store;
    QString show = "Holiday";
    std::shared_ptr<ManualClock> manual;
    std::shared_ptr<ClockedAudio> audio;
    std::unique_ptr<TSLSRun2> player;
    qint64 startedAt = 0;
    // A value of -1 means the show has not closed yet.
    qint64 closedAt = -1;
    std::vector<StepSeen> steps;
};

} // namespace

// The cases follow one rule. The first step comes at the first picture's time plus 5 s, and each
// interval is the shown picture's time plus 3 s. For example, with a=2, b=3 and c=1 the steps fall
// at 7 s (b, 6 s), 13 s (c, 4 s), and 17 s (c again, closing), and the close at 21 s. While audio
// plays, the pictures cycle. The step after the audio ends is the closing one, or it starts the
// next audio file.
TEST_F(Player3DWindowTest, ShowsStepAsScheduled)
{
    struct Pic {
        const char *name, *time;
        bool missing = false;
    };
    struct Seen {
        qint64 at;
        const char *shown;
        int interval;
        bool closing;
    };
    const struct {
        const char *title;
        std::vector<Pic> pictures;
        std::vector<std::pair<const char *, double>> audio;
        std::vector<Seen> steps;
        qint64 closeAt;
        std::vector<std::pair<const char *, qint64>> audioStarts;
    } cases[] = {
        {"one picture without audio: time + 5, to itself for time + 3, then closed",
         {{"a.png", " 5"}}, {}, {{10000, "a.png", 8000, true}}, 18000, {}},
        {"three pictures: the last one again (to itself), then closed",
         {{"a.png", " 2"}, {"b.png", " 3"}, {"c.png", " 1"}},
         {},
         {{7000, "b.png", 6000, false}, {13000, "c.png", 4000, false}, {17000, "c.png", 4000, true}},
         21000,
         {}},
        {"no pictures: a step after 1 s, then 3 s, then closed", {}, {}, {{1000, "", 3000, true}}, 4000, {}},
        {"audio longer than the pictures: they repeat until it ends",
         {{"a.png", " 2"}, {"b.png", " 2"}},
         {{"m.mp3", 30}},
         {{7000, "b.png", 5000, false},
          {12000, "a.png", 5000, false},
          {17000, "b.png", 5000, false},
          {22000, "a.png", 5000, false},
          {27000, "b.png", 5000, false},
          {32000, "b.png", 5000, true}},
         37000,
         {{"m.mp3", 0}}},
        {"two audio files: the second at the first step after the first ended",
         {{"a.png", " 2"}, {"b.png", " 2"}},
         {{"m1.mp3", 6}, {"m2.mp3", 4}},
         {{7000, "b.png", 5000, false}, {12000, "b.png", 5000, true}},
         17000,
         {{"m1.mp3", 0}, {"m2.mp3", 7000}}},
        {"a missing picture is passed over: the object keeps its picture",
         {{"a.png", " 2"}, {"b-gone.png", " 2", true}, {"c.png", " 2"}},
         {},
         {{7000, "a.png", 5000, false}, {12000, "c.png", 5000, false}, {17000, "c.png", 5000, true}},
         22000,
         {}},
    };
    // Each case gets its own show name, so the files added for earlier cases do not join it.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        show = QString("show %1").arg(++n);
        for (const Pic &p : c.pictures)
            addPicture(p.name, p.time, "FadeTransition", 0xFF3366CC, p.missing);
        // Only the recorded starts are cleared. The lengths stay, but each case uses its own audio
        // names.
        audio->started.clear();
        for (const auto &[name, seconds] : c.audio)
            addAudio(name, seconds);
        steps.clear();
        start();
        // Ten minutes is longer than any case, and `advance` stops at the close.
        advance(600'000);
        // The step count is asserted first, so the index loop below cannot read past either list.
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].at, c.steps[i].at) << "step " << i;
            EXPECT_EQ(steps[i].shown, c.steps[i].shown) << "step " << i;
            EXPECT_EQ(steps[i].interval, c.steps[i].interval) << "step " << i;
            EXPECT_EQ(steps[i].closing, c.steps[i].closing) << "step " << i;
        }
        EXPECT_EQ(closedAt, c.closeAt);
        EXPECT_FALSE(player->isVisible());
        ASSERT_EQ(audio->started.size(), c.audioStarts.size());
        for (size_t i = 0; i < audio->started.size(); ++i) {
            EXPECT_EQ(audio->started[i].file, c.audioStarts[i].first);
            // Audio start times are compared relative to the show's start, like the steps.
            EXPECT_EQ(audio->started[i].at - startedAt, c.audioStarts[i].second);
        }
        // The flag is checked after the close; the player is then destroyed before the next case
        // starts.
        EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW2_FLG);
        player.reset();
    }
}

// A picture without an effect of its own is reached through the last
// transition set (the first picture's effect counts from the start); an
// unknown name sets none. The caption names the picture of each step.
TEST_F(Player3DWindowTest, PictureWithoutAnEffectIsReachedThroughTheLastTransition)
{
    // The effects cover each kind. b has an empty effect, d has only blanks, and e has an unknown
    // name. As the expected table shows, all three keep the last transition that was set.
    addPicture("a.png", " 2", "FadeTransition", 0xFFFF0000);
    addPicture("b.png", " 2", "", 0xFF0000FF);
    addPicture("c.png", " 2", "CircleTransition", 0xFF00FF00);
    addPicture("d.png", " 2", "   ", 0xFFFF0000);
    addPicture("e.png", " 2", "NoSuchTransition", 0xFF0000FF);
    start();
    EXPECT_EQ(player->windowTitle(), "Holiday - " + rootFile("a.png"));
    EXPECT_EQ(player->transitionFilter(), "FadeTransition") << "the first picture's effect, set at the start";
    EXPECT_FALSE(player->textureInTransition()) << "the first picture comes straight";
    // Before any step, the red first picture is on the object.
    EXPECT_LE(colourDistance(centre(), 0xFFFF0000), 2);

    const struct {
        qint64 after;
        const char *filter;
        const char *caption;
    } expected[] = {{7000, "FadeTransition", "b.png"},
                    {5000, "CircleTransition", "c.png"},
                    {5000, "CircleTransition", "d.png"},
                    {5000, "CircleTransition", "e.png"}};
    // The first step comes after 7 s (2 + 5), then one every 5 s (2 + 3). At each step a
    // transition has just started, so its progress is 0.
    for (const auto &e : expected) {
        SCOPED_TRACE(e.caption);
        advance(e.after);
        EXPECT_EQ(player->transitionFilter(), e.filter);
        EXPECT_TRUE(player->textureInTransition());
        EXPECT_TRUE(player->transitionRunning());
        EXPECT_EQ(player->TrackBar1->value(), 0);
        EXPECT_EQ(player->windowTitle(), "Holiday - " + rootFile(e.caption));
    }
    // Halfway through the first transition, a fade from red to blue.
    player.reset();
    steps.clear();
    show = "Fade";
    addPicture("a.png", " 2", "FadeTransition", 0xFFFF0000);
    addPicture("b.png", " 2", "", 0xFF0000FF);
    start();
    // Seven seconds reach the first step, and 1.5 s more is half of the 3 s transition. The flat
    // red-to-blue fade should then read about (128,0,128).
    advance(7000 + 1500);
    EXPECT_EQ(player->TrackBar1->value(), 50);
    EXPECT_LE(colourDistance(centre(), qRgb(128, 0, 128)), 3);
    // After another 1.5 s the transition has ended and the centre shows blue alone.
    advance(1500);
    EXPECT_FALSE(player->transitionRunning());
    EXPECT_LE(colourDistance(centre(), 0xFF0000FF), 2);
}

TEST_F(Player3DWindowTest, WithoutAnyTransitionPicturesComeStraightWhileTheAnimationStillRuns)
{
    addPicture("a.png", " 2", "", 0xFFFF0000);
    addPicture("b.png", " 2", "", 0xFF0000FF);
    start();
    // No picture names an effect, so no transition filter is set, even at the start.
    EXPECT_TRUE(player->transitionFilter().isEmpty());
    advance(7000);
    EXPECT_TRUE(player->transitionRunning()) << "the animation starts at every step";
    EXPECT_FALSE(player->textureInTransition());
    EXPECT_LE(colourDistance(centre(), 0xFF0000FF), 2) << "straight onto the object";
    advance(1500);
    EXPECT_EQ(player->TrackBar1->value(), 50);
    EXPECT_LE(colourDistance(centre(), 0xFF0000FF), 2);
    advance(1500);
    EXPECT_FALSE(player->transitionRunning());
}

// The picture lasts 30 s, so its first step comes at 35 s. The 22 s of turning checked here
// therefore see no step.
TEST_F(Player3DWindowTest, TheChosenObjectTurnsOnThePickersColour)
{
    addPicture("a.png", "30", "FadeTransition", 0xFFFF0000);
    for (ShowObject o : {ShowObject::Cube, ShowObject::Sphere, ShowObject::Cone, ShowObject::Cylinder}) {
        SCOPED_TRACE(slideshow::showObjectName(o));
        Player3DSettings s = quarter(o);
        // The colour value 0xFF1E90FF is the opaque ARGB form of the RGB (0x1E,0x90,0xFF) checked
        // below.
        s.colour = 0xFF1E90FF;
        start(s);
        EXPECT_EQ(player->object(), o);
        EXPECT_EQ(player->Scene->object(), o);
        EXPECT_EQ(player->Scene->background(), QColor(0x1E, 0x90, 0xFF));
        EXPECT_EQ(player->palette().color(QPalette::Window), QColor(0x1E, 0x90, 0xFF));
        EXPECT_TRUE(player->Scene->turning());
        EXPECT_TRUE(player->Scene->hasPicture());
        EXPECT_EQ(player->textureSize(), slideshow::textureSizeFor(player->size()));
        EXPECT_NEAR(player->Scene->angle(), 0, 1e-9);
        advance(5000);
        // The turn goes at 18 degrees a second. After 22 s in all it has made 396 degrees, which
        // is 36 past one full turn.
        EXPECT_NEAR(player->Scene->angle(), 90, 1e-9) << "a quarter turn in 5 s";
        advance(17000);
        EXPECT_NEAR(player->Scene->angle(), 36, 1e-9) << "once round every 20 s, then on";
        player.reset();
    }
}

TEST_F(Player3DWindowTest, PlacementBySizeAndStretch)
{
    // The table maps each size code and stretch setting to a placement. Code -1 keeps the top
    // given as the third argument (77). Code 3 is maximized. With stretch on, every code gives the
    // same 1600x900 geometry at (0,0).
    const struct {
        int code;
        bool stretch;
        QRect geometry;
        bool maximized;
    } table[] = {
        {-1, false, {400, 77, 800, 800}, false}, // the top stays where it was
        {0, false, {400, 250, 400, 225}, false},  {1, false, {400, 250, 800, 450}, false},
        {2, false, {200, 150, 1200, 675}, false}, {3, false, {0, 50, 800, 800}, true},
        {-1, true, {0, 0, 1600, 900}, false},    {0, true, {0, 0, 1600, 900}, false},
        {3, true, {0, 0, 1600, 900}, false},
    };
    for (const auto &t : table) {
        const slideshow::PlayerPlacement p = slideshow::player3DPlacement(t.code, t.stretch, 77);
        EXPECT_EQ(p.geometry, t.geometry) << t.code << " " << t.stretch;
        EXPECT_EQ(p.maximized, t.maximized) << t.code << " " << t.stretch;
    }
    // The window itself; "Stretch Photo" also puts the cube 0.5 lower.
    addPicture("a.png", " 3");
    for (int code : {-1, 0, 2, 3}) {
        for (bool stretch : {false, true}) {
            SCOPED_TRACE(::testing::Message() << code << (stretch ? " stretched" : ""));
            Player3DSettings s;
            s.sizeCode = code;
            s.stretch = stretch;
            start(s);
            const QRect available = player->screen()->availableGeometry();
            // The live window is checked against the same placement after `keptOnScreen` fits it
            // to the screen's available area. A top of 0 is passed for code -1 here.
            const slideshow::PlayerPlacement p = slideshow::player3DPlacement(code, stretch, 0);
            if (p.maximized) {
                EXPECT_TRUE(player->windowState() & Qt::WindowMaximized);
            } else {
                EXPECT_EQ(player->geometry().size(), slideshow::keptOnScreen(p.geometry, available).size());
                EXPECT_EQ(player->pos(), slideshow::keptOnScreen(p.geometry, available).topLeft());
            }
            // With stretch on, the object sits 0.5 lower.
            EXPECT_EQ(player->placement().position.y(), stretch ? -0.5f : 0.f);
            // Pictures at the window's size (a maximized one's: the screen's).
            EXPECT_EQ(player->textureSize(), slideshow::textureSizeFor(p.maximized ? available.size() : player->size()));
            EXPECT_EQ(player->Scene->geometry(), player->rect());
            player->resize(500, 300);
            QCoreApplication::processEvents();
            EXPECT_EQ(player->Scene->geometry(), player->rect()) << "the view follows the window";
            // Made larger, the window takes its later pictures at a larger size.
            const QSize before = player->textureSize();
            player->resize(1000, 700);
            QCoreApplication::processEvents();
            // A larger window raises the texture size, and `expandedTo` means the texture size is
            // never lowered by a resize.
            EXPECT_EQ(player->textureSize(), before.expandedTo(slideshow::textureSizeFor(player->size())));
            player.reset();
        }
    }
}

TEST_F(Player3DWindowTest, EscapeClosesAtAnyTimeOtherKeysOnlyAfterTheEnd)
{
    // The pictures last 3 s each, so the first step comes at 8 s, which puts that case inside a
    // transition.
    const struct {
        const char *title;
        qint64 playFor;
        Qt::Key key;
        bool closes;
    } cases[] = {
        {"Escape at the start", 0, Qt::Key_Escape, true},
        {"Escape during a transition", 8000, Qt::Key_Escape, true},
        {"a key during the show", 8000, Qt::Key_A, false},
        {"a key after the end", 14000, Qt::Key_A, true},
    };
    addPicture("a.png", " 3");
    addPicture("b.png", " 3");
    addAudio("m1.mp3", 100);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // This replaces the length set by `addAudio`. With 5 s of audio, the case played 14 s
        // reaches the show's closing state. With 100 s, the pictures keep repeating.
        audio->lengths.insert(rootFile("m1.mp3"), c.playFor > 10000 ? 5 : 100);
        start();
        EXPECT_TRUE(Orvane1->SlideShows->SLIDESHOW2_FLG);
        advance(c.playFor);
        ASSERT_TRUE(player->isVisible());
        // `CLOSE_FLG` is expected to be set exactly in the case played longer than 10 s.
        EXPECT_EQ(player->CLOSE_FLG, c.playFor > 10000);
        QTest::keyClick(player.get(), c.key);
        EXPECT_EQ(!player->isVisible(), c.closes);
        EXPECT_EQ(Orvane1->SlideShows->SLIDESHOW2_FLG, !c.closes);
        // A close must also stop the audio, leave no wake time (`LLONG_MAX`), and stop the turn.
        if (c.closes) {
            EXPECT_FALSE(audio->playing()) << "closing stops the audio";
            EXPECT_EQ(player->nextWakeMs(), LLONG_MAX);
            EXPECT_FALSE(player->Scene->turning());
        }
        player.reset();
        // Destroying the player clears the flag even when the key did not close the window.
        EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW2_FLG);
    }
}

TEST_F(Player3DWindowTest, AWindowWithASystemMenuAndNoExitButton)
{
    addPicture("a.png", " 3");
    start();
    EXPECT_FALSE(player->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(player->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(player->findChildren<QPushButton *>().isEmpty());
    EXPECT_FALSE(player->accessibleName().isEmpty());
    EXPECT_FALSE(player->accessibleDescription().isEmpty());
    EXPECT_FALSE(player->Scene->accessibleName().isEmpty());
    // The track bar runs from 0 to 100, which is the transition's progress in percent.
    EXPECT_EQ(player->TrackBar1->minimum(), 0);
    EXPECT_EQ(player->TrackBar1->maximum(), 100);
    player->close(); // the close box
    EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW2_FLG);
}

TEST_F(Player3DWindowTest, RunShowFromTheTabPlaysModallyOnceAtATime)
{
    addPicture("a.png", " 3");
    Player3DSettings s = quarter(ShowObject::Sphere);
    s.show = show;
    bool seen = false;
    // This runs once the modal player is showing. It presses Escape inside the dialog so that
    // `Run` can return.
    dialogs->modalActions.push_back([&seen](QDialog &w) {
        seen = true;
        EXPECT_EQ(findWindow<TSLSRun2>(), &w);
        EXPECT_TRUE(Orvane1->SlideShows->SLIDESHOW2_FLG);
        EXPECT_EQ(findWindow<TSLSRun2>()->object(), ShowObject::Sphere);
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    TSLSRun2::Run(s, store, Orvane1->SlideShows->SLIDESHOW2_FLG);
    EXPECT_TRUE(seen);
    // A count of exactly one shows that `Run` opened a single modal window.
    EXPECT_EQ(dialogs->count("modal"), 1);
    EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW2_FLG);
    EXPECT_EQ(findWindow<TSLSRun2>(), nullptr) << "the window is released on close";

    // With the flag already set, `Run` must open nothing, so the modal count stays at 1. The flag
    // is then cleared by hand.
    Orvane1->SlideShows->SLIDESHOW2_FLG = true; // a 3D player is open
    TSLSRun2::Run(s, store, Orvane1->SlideShows->SLIDESHOW2_FLG);
    EXPECT_EQ(dialogs->count("modal"), 1);
    Orvane1->SlideShows->SLIDESHOW2_FLG = false;

    // The tab's object buttons pick the object.
    EXPECT_EQ(slideshow::objectOfButtons(false, false, false), ShowObject::Cube);
    EXPECT_EQ(slideshow::objectOfButtons(true, false, false), ShowObject::Sphere);
    EXPECT_EQ(slideshow::objectOfButtons(false, true, false), ShowObject::Cone);
    EXPECT_EQ(slideshow::objectOfButtons(false, false, true), ShowObject::Cylinder);
}

TEST_F(Player3DWindowTest, RunShowOnTheTabWithAnObjectChosenPlaysTheShowIn3D)
{
    showMain();
    Orvane1->setActiveTab(MainTab::SlideShow);
    SlideShowArea &ss = *Orvane1->SlideShows;
    const QString a = writePicture(rootFile("a.jpg"));
    // "New Show" is clicked only when the button reads that, which puts the tab into making a new
    // show before it is named and saved.
    if (ss.SSNewBtn->text() == "New Show")
        ss.SSNewBtnClick();
    ss.Edit11->setText("Turning");
    ss.Edit11Exit();
    ss.SSSaveBtnClick();
    ss.open({a}, 1);
    QModelIndex showRoot;
    // The show's row is found in the tree by its link name, and clicking it makes the show current
    // for Run Show.
    for (int r = 0; r < ss.TreeModel->rowCount(); ++r)
        if (ss.TreeModel->index(r, 0).data(OrganizerTreeModel::LinkRole) == "Turning")
            showRoot = ss.TreeModel->index(r, 0);
    ASSERT_TRUE(showRoot.isValid());
    ss.TreeView2->setCurrentIndex(showRoot);
    ss.TreeView2Click(showRoot);
    ss.RDCYLNDR->setChecked(true);
    ss.RDSSSIZE1->setChecked(true);
    ss.CHKSTRETCH->setChecked(true); // hidden while a 3D object is chosen, still in force
    auto *swatch = Orvane1->findChild<QToolButton *>("Swatch5"); // the picker's dodger blue
    ASSERT_NE(swatch, nullptr);
    swatch->click();
    Player3DSettings seen;
    bool ran = false;
    // The settings are copied inside the modal action, while the player still exists. The checks
    // after `SSRunBtnClick` read this copy.
    dialogs->modalActions.push_back([&](QDialog &window) {
        auto *player = qobject_cast<TSLSRun2 *>(&window);
        ASSERT_NE(player, nullptr) << "a 3D object plays in the 3D player";
        ran = true;
        seen = player->settings();
        EXPECT_EQ(player->Scene->background(), QColor(0x1E, 0x90, 0xFF));
        player->close();
    });
    ss.SSRunBtnClick();
    ASSERT_TRUE(ran);
    EXPECT_EQ(seen.show, "Turning");
    EXPECT_EQ(seen.object, ShowObject::Cylinder);
    EXPECT_EQ(seen.sizeCode, 1);
    EXPECT_TRUE(seen.stretch);
    // The swatch's colour arrives as opaque ARGB, the same value set directly in the colour test.
    EXPECT_EQ(seen.colour, 0xFF1E90FFu);
    EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW2_FLG);
}
