// What sets the four service pages of the Cloud / EMail tab apart: names,
// texts, which buttons and lists a page has, and how it connects.
#include "cloud/CloudServicePanel.h"

// The texts are the page's own (translated in the context of CloudServicePanel);
// the services' names (name) are brands and stay as they are.

CloudServiceSpec CloudServiceSpecFor(cloudtab::Service service, bool *connectedFlag)
{
    CloudServiceSpec s{};
    s.id = service;
    s.connectedFlag = connectedFlag;
    // Every case below replaces all three buttons with its own object name and texts, so these
    // captions stand only for a service value that none of the four cases handles.
    s.connect.caption = CloudServicePanel::tr("Connect");
    s.upload.caption = CloudServicePanel::tr("Upload");
    s.download.caption = CloudServicePanel::tr("Download");
    // There is no default branch: a service outside these four cases leaves every field the cases
    // set as CloudServiceSpec{} made it, apart from id, connectedFlag and the three captions
    // above.
    switch (service) {
    case cloudtab::Google:
        // Google, flickr and Facebook are Photos pages; only Dropbox is a Storage page.
        s.kind = CloudServiceSpec::Photos;
        s.keys = orvane::CloudService::GooglePhotos;
        s.name = QStringLiteral("Google Photos");
        // The caption is translated, with a context that marks it as a service name, while name
        // above stays the fixed brand text.
        s.caption = CloudServicePanel::tr("Google", "the name of a cloud service");
        s.pageName = "TabGoogle";
        s.tokenFile = QStringLiteral("picasa.ini");
        // Each button is given its object name, its caption and then two descriptive texts, the
        // second being the longer one.
        s.connect = {"GConnectBtn", CloudServicePanel::tr("Connect"),
                     CloudServicePanel::tr("Connect to Google Photos"),
                     CloudServicePanel::tr("Connect to Google Photos")};
        s.upload = {"GUploadBtn", CloudServicePanel::tr("Upload"), CloudServicePanel::tr("Upload to Google Photos"),
                    CloudServicePanel::tr("Upload the Photo to Send to Google Photos")};
        s.download = {"GDownloadBtn", CloudServicePanel::tr("Download"),
                      CloudServicePanel::tr("Download from Google Photos"),
                      CloudServicePanel::tr("Download Photo or Album from Google Photos")};
        // Google, Facebook and Dropbox set an extra fourth button; flickr's stays as initialised.
        s.extra = {"GPickBtn", CloudServicePanel::tr("Choose"),
                   CloudServicePanel::tr("Choose photos in Google Photos"),
                   CloudServicePanel::tr("Choose photos of your Google Photos library in the web browser")};
        s.connectedCaption = CloudServicePanel::tr("Disconnect");
        // These are the object names of the album list and the photo list, and they differ for
        // every photo service.
        s.albumListName = "ListVewAlbs";
        s.photoListName = "ListVewPhots";
        s.albumsSpoken = CloudServicePanel::tr("Google Photos albums");
        s.photosSpoken = CloudServicePanel::tr("Google Photos photos");
        // The header lists set the column count of each list: Google has two columns in both
        // lists, while flickr's photo list and Facebook's feed have four.
        s.albumHeaders = QStringList{CloudServicePanel::tr("Album"), CloudServicePanel::tr("Cover")};
        s.photoHeaders = QStringList{CloudServicePanel::tr("Photo"), CloudServicePanel::tr("Description")};
        // With SharedLabel no titleLabelName is set; only flickr, with OwnLabel, names its own
        // label.
        s.titleShown = CloudServiceSpec::SharedLabel;
        // Only Google and flickr set cyanInColouredStyles.
        s.cyanInColouredStyles = true;
        // Only Google sets uploadOnlyWithPhotoOnly.
        s.uploadOnlyWithPhotoOnly = true;
        s.sendWord = QStringLiteral("SndtoGooglePls");
        // The %1 placeholder in uploadedText and in albumQuestion is left for the caller to fill
        // with arg.
        s.uploadedText = CloudServicePanel::tr("%1 successfully uploaded to Google Plus Photos.");
        s.saveTitle = CloudServicePanel::tr("Save Photo from Google Photos");
        s.albumQuestion = CloudServicePanel::tr("Do you want to Upload this Photo Album - %1 to Google Photos ?");
        break;
    case cloudtab::Flickr:
        s.kind = CloudServiceSpec::Photos;
        s.keys = orvane::CloudService::Flickr;
        s.name = QStringLiteral("flickr");
        s.caption = CloudServicePanel::tr("flickr", "the name of a cloud service");
        s.pageName = "TabFlickr";
        s.tokenFile = QStringLiteral("flickr.ini");
        s.connect = {"flickrConnectBtn", CloudServicePanel::tr("Connect"), CloudServicePanel::tr("Connect to flickr"),
                     CloudServicePanel::tr("Connect to flickr")};
        s.upload = {"flUploadBtn", CloudServicePanel::tr("Upload"), CloudServicePanel::tr("Upload to flickr"),
                    CloudServicePanel::tr("Upload the Photo to Send to the selected set")};
        s.download = {"flDownloadBtn", CloudServicePanel::tr("Download"),
                      CloudServicePanel::tr("Download from flickr"),
                      CloudServicePanel::tr("Download Photo or Set from flickr")};
        s.connectedCaption = CloudServicePanel::tr("Disconnect");
        s.albumListName = "ListVewSets";
        s.photoListName = "ListVewPhots2";
        s.albumsSpoken = CloudServicePanel::tr("Flickr albums");
        s.photosSpoken = CloudServicePanel::tr("Flickr photos");
        s.albumHeaders =
            QStringList{CloudServicePanel::tr("Set", "a flickr photo set"), CloudServicePanel::tr("Description")};
        s.photoHeaders = QStringList{CloudServicePanel::tr("Photo"), CloudServicePanel::tr("Description"),
                                     CloudServicePanel::tr("Place"), CloudServicePanel::tr("Tags")};
        // OwnLabel goes together with titleLabelName on the next line.
        s.titleShown = CloudServiceSpec::OwnLabel;
        s.titleLabelName = "Label44";
        s.cyanInColouredStyles = true;
        // Only flickr sets appendsUploadedPhoto.
        s.appendsUploadedPhoto = true;
        s.sendWord = QStringLiteral("Sndtoflickr");
        s.uploadedText = CloudServicePanel::tr("%1 successfully uploaded to flickr.");
        s.saveTitle = CloudServicePanel::tr("Save Photo from Social Network");
        s.albumQuestion = CloudServicePanel::tr("Do you want to Upload this Photo Album - %1 to flickr Photos ?");
        break;
    case cloudtab::Facebook:
        s.kind = CloudServiceSpec::Photos;
        s.keys = orvane::CloudService::Facebook;
        s.name = QStringLiteral("Facebook");
        s.caption = CloudServicePanel::tr("Facebook", "the name of a cloud service");
        s.pageName = "TabFacebook";
        s.tokenFile = QStringLiteral("facebook.ini");
        s.connect = {"FBConnectBtn", CloudServicePanel::tr("Connect"), CloudServicePanel::tr("Connect to Facebook"),
                     CloudServicePanel::tr("Connect to Facebook")};
        s.upload = {"FBUploadBtn", CloudServicePanel::tr("Upload"), CloudServicePanel::tr("Upload to Facebook"),
                    CloudServicePanel::tr("Upload the Photo to Send to Facebook")};
        s.download = {"FBDownloadBtn", CloudServicePanel::tr("Download"),
                      CloudServicePanel::tr("Download from Facebook"),
                      CloudServicePanel::tr("Download Photo or Album from Facebook")};
        s.extra = {"FBFeedBtn", CloudServicePanel::tr("Load Feed"), CloudServicePanel::tr("Facebook feed or albums"),
                   CloudServicePanel::tr("Show the Feed or the Albums")};
        s.connectedCaption = CloudServicePanel::tr("Disconnect");
        s.albumListName = "CloudListView3";
        s.photoListName = "CloudListView4";
        // Only Facebook has a feed list, so feedListName, feedSpoken and feedHeaders stay empty
        // for the other services.
        s.feedListName = "CloudListView1";
        s.albumsSpoken = CloudServicePanel::tr("Facebook albums");
        s.photosSpoken = CloudServicePanel::tr("Facebook photos");
        s.feedSpoken = CloudServicePanel::tr("Facebook feed");
        s.albumHeaders = QStringList{CloudServicePanel::tr("Album"), CloudServicePanel::tr("Updated")};
        s.photoHeaders = QStringList{CloudServicePanel::tr("Photo"), CloudServicePanel::tr("Created")};
        s.feedHeaders = QStringList{CloudServicePanel::tr("Likes"),
                                    CloudServicePanel::tr("From", "who wrote a feed entry"),
                                    CloudServicePanel::tr("Text"), CloudServicePanel::tr("Time")};
        // selectsFirstAlbum and captionBeforeTest are set by Facebook alone.
        s.selectsFirstAlbum = true;
        s.captionBeforeTest = true;
        s.sendWord = QStringLiteral("Sndtofacebook");
        s.uploadedText = CloudServicePanel::tr("%1 successfully uploaded to facebook.");
        s.saveTitle = CloudServicePanel::tr("Save Photo from Social Network");
        s.albumQuestion =
            CloudServicePanel::tr("Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?");
        break;
    case cloudtab::Dropbox:
        // Dropbox sets no list names, headers, send word or upload texts; DropboxFiles builds a
        // folder tree for this page instead.
        s.kind = CloudServiceSpec::Storage;
        s.keys = orvane::CloudService::Dropbox;
        s.name = QStringLiteral("Dropbox");
        s.caption = CloudServicePanel::tr("DropBox", "the name of a cloud service");
        s.pageName = "TabDropBox";
        s.tokenFile = QStringLiteral("dropbox.ini");
        s.connect = {"DBConnectBtn", CloudServicePanel::tr("Connect"), CloudServicePanel::tr("Connect to Dropbox"),
                     CloudServicePanel::tr("Connect to DropBox")};
        s.upload = {"DBUploadBtn", CloudServicePanel::tr("Upload"), CloudServicePanel::tr("Upload to Dropbox"),
                    CloudServicePanel::tr("Upload Files to the selected folder")};
        s.download = {"DBDownloadBtn", CloudServicePanel::tr("Download"),
                      CloudServicePanel::tr("Download from Dropbox"),
                      CloudServicePanel::tr("Download the selected File")};
        s.extra = {"DBCrtFolderBtn", CloudServicePanel::tr("Folder"), CloudServicePanel::tr("New Dropbox folder"),
                   CloudServicePanel::tr("Create a new Folder")};
        // "DisConnect" is its own source string, so it is translated apart from the other pages'
        // "Disconnect".
        s.connectedCaption = CloudServicePanel::tr("DisConnect");
        break;
    }
    // The spec is returned by value; only connectedFlag points back into the caller's state.
    return s;
}
