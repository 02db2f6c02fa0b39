#pragma once
// The layout of a HEIF grid picture read from the file's boxes, so that the
// HEIF backend can decode it one tile at a time: with progress and a way to
// stop between tiles, and for a thumbnail without ever holding the whole
// picture. libheif composes a grid only whole, and does not hand out its
// tiles; each tile is given to it as a small one-picture file of its own
// (the tile's coded bytes and properties under a new container).
//
// Only plain grids are taken: no rotation, mirroring or cropping of the grid,
// no alpha plane, every tile an HEVC picture of one size without
// transformations of its own. Anything else is left to libheif whole.
#include <QByteArray>
#include <QSize>

#include <vector>

namespace orvane::codec::detail {

class HeifGridLayout {
public:
    // Reads the boxes of a HEIF file (nothing is decoded). True when its
    // primary picture is a grid this class can lay out; every box is read
    // within its bounds, a damaged or forged file gives false.
    bool read(const QByteArray &file);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int tileCount() const { return m_rows * m_columns; }
    QSize size() const { return m_size; }     // the grid's output size
    QSize tileSize() const { return m_tile; } // every tile's declared size
    // The tile at index (row by row) as a HEIF file holding only it; empty
    // when its data cannot be found in the file.
    QByteArray tileFile(int index) const;

private:
    struct Property {
        QByteArray type;
        QByteArray box; // the whole box
    };
    struct Association {
        int index = 0; // into m_properties, 0-based
        bool essential = false;
    };
    struct Extent {
        bool inIdat = false;
        quint64 offset = 0;
        quint64 length = 0;
    };
    struct Item {
        quint32 id = 0;
        QByteArray type;
        std::vector<Association> properties;
        std::vector<Extent> extents;
        bool located = false;
    };
    const Item *item(quint32 id) const;
    bool hasProperty(const Item &item, const char *type) const;
    const Property *property(const Item &item, const char *type) const;
    QByteArray itemData(const Item &item, quint64 limit) const;

    QByteArray m_file;
    qsizetype m_idatStart = -1, m_idatSize = 0;
    std::vector<Item> m_items;
    std::vector<Property> m_properties;
    std::vector<quint32> m_tiles;
    quint32 m_grid = 0;
    int m_rows = 0, m_columns = 0;
    QSize m_size, m_tile;
};

} // namespace orvane::codec::detail
