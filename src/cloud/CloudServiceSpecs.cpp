// What sets the four service pages of the Cloud / EMail tab apart: names,
// texts, which buttons and lists a page has, and how it connects.
#include "cloud/CloudServicePanel.h"

CloudServiceSpec CloudServiceSpecFor(cloudtab::Service service, bool *connectedFlag)
{
    CloudServiceSpec s{};
    s.id = service;
    s.connectedFlag = connectedFlag;
    s.connect.caption = QStringLiteral("Connect");
    s.upload.caption = QStringLiteral("Upload");
    s.download.caption = QStringLiteral("Download");
    switch (service) {
    case cloudtab::Google:
        s.kind = CloudServiceSpec::Photos;
        s.keys = orvane::CloudService::GooglePhotos;
        s.name = QStringLiteral("Google Photos");
        s.caption = QStringLiteral("Google");
        s.pageName = "TabGoogle";
        s.tokenFile = QStringLiteral("picasa.ini");
        s.connect = {"GConnectBtn", "Connect", "Connect to Google Photos", "Connect to Google Photos"};
        s.upload = {"GUploadBtn", "Upload", "Upload to Google Photos", "Upload the Photo to Send to Google Photos"};
        s.download = {"GDownloadBtn", "Download", "Download from Google Photos",
                      "Download Photo or Album from Google Photos"};
        s.extra = {"GPickBtn", "Choose", "Choose photos in Google Photos",
                   "Choose photos of your Google Photos library in the web browser"};
        s.connectedCaption = QStringLiteral("Disconnect");
        s.albumListName = "ListVewAlbs";
        s.photoListName = "ListVewPhots";
        s.albumsSpoken = QStringLiteral("Google Photos albums");
        s.photosSpoken = QStringLiteral("Google Photos photos");
        s.albumHeaders = QStringList{"Album", "Cover"};
        s.photoHeaders = QStringList{"Photo", "Description"};
        s.titleShown = CloudServiceSpec::SharedLabel;
        s.cyanInColouredStyles = true;
        s.uploadOnlyWithPhotoOnly = true;
        s.sendWord = QStringLiteral("SndtoGooglePls");
        s.uploadedText = QStringLiteral(" successfully uploaded to Google Plus Photos.");
        s.saveTitle = QStringLiteral("Save Photo from Google Photos");
        s.albumQuestionEnd = QStringLiteral(" to Google Photos ?");
        break;
    case cloudtab::Flickr:
        s.kind = CloudServiceSpec::Photos;
        s.keys = orvane::CloudService::Flickr;
        s.name = QStringLiteral("flickr");
        s.caption = QStringLiteral("flickr");
        s.pageName = "TabFlickr";
        s.tokenFile = QStringLiteral("flickr.ini");
        s.connect = {"flickrConnectBtn", "Connect", "Connect to flickr", "Connect to flickr"};
        s.upload = {"flUploadBtn", "Upload", "Upload to flickr", "Upload the Photo to Send to the selected set"};
        s.download = {"flDownloadBtn", "Download", "Download from flickr", "Download Photo or Set from flickr"};
        s.connectedCaption = QStringLiteral("Disconnect");
        s.albumListName = "ListVewSets";
        s.photoListName = "ListVewPhots2";
        s.albumsSpoken = QStringLiteral("Flickr albums");
        s.photosSpoken = QStringLiteral("Flickr photos");
        s.albumHeaders = QStringList{"Set", "Description"};
        s.photoHeaders = QStringList{"Photo", "Description", "Place", "Tags"};
        s.titleShown = CloudServiceSpec::OwnLabel;
        s.titleLabelName = "Label44";
        s.cyanInColouredStyles = true;
        s.appendsUploadedPhoto = true;
        s.sendWord = QStringLiteral("Sndtoflickr");
        s.uploadedText = QStringLiteral(" successfully uploaded to flickr.");
        s.saveTitle = QStringLiteral("Save Photo from Social Network");
        s.albumQuestionEnd = QStringLiteral(" to flickr Photos ?");
        break;
    case cloudtab::Facebook:
        s.kind = CloudServiceSpec::Photos;
        s.keys = orvane::CloudService::Facebook;
        s.name = QStringLiteral("Facebook");
        s.caption = QStringLiteral("Facebook");
        s.pageName = "TabFacebook";
        s.tokenFile = QStringLiteral("facebook.ini");
        s.connect = {"FBConnectBtn", "Connect", "Connect to Facebook", "Connect to Facebook"};
        s.upload = {"FBUploadBtn", "Upload", "Upload to Facebook", "Upload the Photo to Send to Facebook"};
        s.download = {"FBDownloadBtn", "Download", "Download from Facebook", "Download Photo or Album from Facebook"};
        s.extra = {"FBFeedBtn", "Load Feed", "Facebook feed or albums", "Show the Feed or the Albums"};
        s.connectedCaption = QStringLiteral("Disconnect");
        s.albumListName = "CloudListView3";
        s.photoListName = "CloudListView4";
        s.feedListName = "CloudListView1";
        s.albumsSpoken = QStringLiteral("Facebook albums");
        s.photosSpoken = QStringLiteral("Facebook photos");
        s.feedSpoken = QStringLiteral("Facebook feed");
        s.albumHeaders = QStringList{"Album", "Updated"};
        s.photoHeaders = QStringList{"Photo", "Created"};
        s.feedHeaders = QStringList{"Likes", "From", "Text", "Time"};
        s.selectsFirstAlbum = true;
        s.captionBeforeTest = true;
        s.sendWord = QStringLiteral("Sndtofacebook");
        s.uploadedText = QStringLiteral(" successfully uploaded to facebook.");
        s.saveTitle = QStringLiteral("Save Photo from Social Network");
        s.albumQuestionEnd = QStringLiteral(" to FaceBook Photo Album ?");
        break;
    case cloudtab::Dropbox:
        s.kind = CloudServiceSpec::Storage;
        s.keys = orvane::CloudService::Dropbox;
        s.name = QStringLiteral("Dropbox");
        s.caption = QStringLiteral("DropBox");
        s.pageName = "TabDropBox";
        s.tokenFile = QStringLiteral("dropbox.ini");
        s.connect = {"DBConnectBtn", "Connect", "Connect to Dropbox", "Connect to DropBox"};
        s.upload = {"DBUploadBtn", "Upload", "Upload to Dropbox", "Upload Files to the selected folder"};
        s.download = {"DBDownloadBtn", "Download", "Download from Dropbox", "Download the selected File"};
        s.extra = {"DBCrtFolderBtn", "Folder", "New Dropbox folder", "Create a new Folder"};
        s.connectedCaption = QStringLiteral("DisConnect");
        break;
    }
    return s;
}
