#pragma once
// Orvane Options: the style, the start-up choices, transfers between
// computers, the album, video list and music list counters, the print font
// size, the settings of the sharing services, and the backup and restore of
// every table. Created at start-up; the main window's Options button fills it
// from the options store and shows it modally. It reads and sets the shared
// state through Orvane1.
#include "engines/core/ProgramSettings.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;
class TOrvane1;

class TSetOptn1 : public QDialog {
    Q_OBJECT
public:
    explicit TSetOptn1(QWidget *parent = nullptr);
    ~TSetOptn1() override;

    // Selects the first style entry equal to styleFileName without its last
    // 6 characters (".Style"); when none is equal the selection stays as it
    // was. Returns the selected position (-1 when nothing is selected).
    int SelectStyle(const QString &styleFileName);

    QTabWidget *TabControl1 = nullptr;

    // "Styles" tab.
    QWidget *TabItem1 = nullptr;
    QListWidget *ListBox1 = nullptr; // the 36 style names

    // "Options" tab: start-up choices and transfers on the local network.
    QWidget *TabItem2 = nullptr;
    QLineEdit *Edit14 = nullptr;                              // start-up thumbnail folder
    QComboBox *CMBSLS = nullptr, *CMBPHOTOALB = nullptr;      // start-up slide show and photo album
    QLineEdit *Edit12 = nullptr;                              // folder for received files
    QCheckBox *CHKRMTSAVE = nullptr;                          // save received files without asking
    QComboBox *CMBUSERS = nullptr;                            // other computers found (filled by transfers)
    QPushButton *ConnectBtn = nullptr;                        // look for other computers
    QLineEdit *Edit13 = nullptr;                              // user name shown to other computers
    QSpinBox *ALBCOUNT = nullptr, *VIDCOUNT = nullptr, *MUSCOUNT = nullptr; // next list numbers
    QLineEdit *Edit15 = nullptr;                              // where a copy of the albums was saved
    QCheckBox *CHKQKSTOF = nullptr;                           // no getting-started window
    QSpinBox *SpinBox2 = nullptr;                             // print font size
    QSpinBox *SPNJPGQUAL = nullptr;                           // JPEG quality (hidden)
    QComboBox *CMBLANGUAGE = nullptr;                         // language: "" the desktop's, else its code
    // Buttons beside the folder fields: the double click's dialog from the keyboard.
    QToolButton *Edit14Btn = nullptr, *Edit12Btn = nullptr, *Edit15Btn = nullptr;

    // "EMail" tab (hidden): the sender and the ten recipient addresses.
    QWidget *TabItem3 = nullptr;
    QLineEdit *Edit1 = nullptr;                               // from address
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
              *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr;
    QCheckBox *CHKTOEMAIL = nullptr;                          // fill the To edit with the ten addresses
    QSpinBox *SpinBox1 = nullptr;                             // mails read per receive
    QCheckBox *CHKHORZGRID = nullptr, *CHKVERTGRID = nullptr; // grid lines (hidden)

    // "Backup" tab.
    QWidget *TabItem4 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RDBACKREST1 = nullptr, *RDBACKREST2 = nullptr; // backup, restore
    QWidget *Panel1 = nullptr;                                   // hidden until a backup or restore runs
    QLabel *Label10 = nullptr;

    // "Sharing" tab: settings of the sharing services, kept in "Settings.ini".
    QWidget *TabItem5 = nullptr;
    QCheckBox *CHKLANSCOPE = nullptr;   // find computers of the local network, not only this one
    QCheckBox *CHKLANCONFIRM = nullptr; // confirm a new computer's code before transfers
    struct CloudKeyEdits {
        QLineEdit *key = nullptr, *secret = nullptr;
    };
    std::array<CloudKeyEdits, orvane::kCloudServiceCount> CloudKeys;
    QCheckBox *CHKKEYRING = nullptr;    // mail passwords in the desktop's keyring

    // Buttons below the tabs.
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

    // The backup or restore folder of the last run.
    QString WKFOLDER;
    // The settings as last read from or written to "Settings.ini".
    orvane::ProgramSettings Settings;

    // Edit2 to Edit11 in order: the edits of "ToEMail1" to "ToEMail10".
    QList<QLineEdit *> ToAddressEdits() const;
    QString SettingsFilePath() const;
    void fitTabs(); // wide enough for every page's tab

    // ---- Handlers ----
    void FormShow();
    // The list counters of the shared state in their fields.
    void ShowListCounters(const TOrvane1 &m);
    void ListBox1Click();
    void Edit14DblClick();
    void Edit12DblClick();
    void Edit15DblClick();
    void CMBUSERSChange();
    void ConnectBtnClick();
    void SpinBox1Change();
    void SpinBox2Change();
    void SPNJPGQUALChange();
    void CHKLANSCOPEChange();
    void HelpBtnClick();
    void CancelBtnClick();
    void OKBtnClick();

    // "Library" tab: the folders the picture library keeps (marks, tags and
    // search cover the pictures under them). Add and Remove take effect at
    // once: the window that owns the library indexes or drops the folder.
    QWidget *TabLibrary = nullptr;
    QListWidget *LibraryFolders = nullptr;
    QPushButton *LibraryAddBtn = nullptr, *LibraryRemoveBtn = nullptr;
    void setLibraryFolders(const QStringList &folders);
    QStringList libraryFolders() const;
    void LibraryAddBtnClick();
    void LibraryRemoveBtnClick();

signals:
    // A folder was added to, or removed from, the picture library.
    void libraryFolderAdded(const QString &folder);
    void libraryFolderRemoved(const QString &folder);
    // Transfers between computers connect to these: the Connect button asks
    // for a new search, a choice in CMBUSERS for a connection to entry index.
    void findComputersRequested();
    void computerChosen(int index);
    // A restore is about to replace these table files (full paths): a window
    // holding one of them open writes and closes it, and reads it again at
    // tablesReplaced (sent also when the restore failed).
    void tablesReplacing(const QStringList &files);
    void tablesReplaced(const QStringList &files);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The sharing services in the order of the Sharing tab's rows (CloudKeys).
    static constexpr orvane::CloudService kServices[orvane::kCloudServiceCount] = {
        orvane::CloudService::GooglePhotos, orvane::CloudService::Flickr, orvane::CloudService::Dropbox,
        orvane::CloudService::Facebook};

    // The pages (TSetOptn1Pages.cpp).
    void BuildStylesTab();
    void BuildOptionsTab();
    void BuildEMailTab();
    void BuildBackupTab();
    void BuildSharingTab();
    void BuildLibraryTab();
    void BuildButtons();
    void ReadSettings();
    void ShowSettings();
    bool StoreSettings();
    void OKStyles();
    bool OKOptions();
    void OKBackup();
    void RunBackup();
    void RunRestore();
    void ShowProgress(const QString &text);

    bool m_warnedSettings = false;
};

extern TSetOptn1 *SetOptn1;
