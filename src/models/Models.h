#pragma once
// What the tab areas share below themselves: the models they watch and the
// doors to each other's actions. The composition root (app/) makes one set,
// opens the stores, binds the doors, and hands it to every area it builds.
#include "models/AccountsModel.h"
#include "models/AlbumsModel.h"
#include "models/CatalogModel.h"
#include "models/Doors.h"
#include "models/PictureModel.h"
#include "models/ShowsModel.h"
#include "models/SmartAlbumsModel.h"

namespace orvane::models {

struct Models {
    AlbumsModel albums;
    ShowsModel shows;
    AccountsModel accounts;
    PictureModel picture;
    // The photo library: marks, tags and searches over the kept folders.
    CatalogModel catalog;
    // Searches of the library kept under a name (the Organize tree's smart albums).
    SmartAlbumsModel smartAlbums;
    doors::Doors doors;
};

} // namespace orvane::models
