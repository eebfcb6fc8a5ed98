#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <memory>

class QWidget;

namespace veltrane {

// Lays out a window whose Designer forms give each control its place, keeping
// those places wherever the texts fit them: the forms hold the window at its
// size in English. Where a text needs more room (a longer language, a larger
// font) its control grows to hold it, into the free room beside it first and
// then pushing what stands to its right or below by as much; edges that lined
// up in the form still line up. The window grows with its controls and is
// never made smaller than they need. Room the user adds by making the window
// larger goes to the children whose size policy has a stretch (the licence
// box, the lists, the pages), or else stays empty at the far edges.
//
// Containers inside (group boxes, and plain widgets that hold controls, such
// as the pages) are laid out the same way. A container's children are placed
// relative to its contents rectangle: a bar set above them with the
// container's contents margins moves them down, and the container grows by
// its height. The container may be the window, or stand in one (the client
// area below a menu bar): its least size then grows the window through the
// window's own layout.
class GrowingLayout : public QObject {
    Q_OBJECT

public:
    // Takes the container's children as they stand now for the design; they
    // keep that geometry as long as their texts fit it.
    explicit GrowingLayout(QWidget *container);
    ~GrowingLayout() override;

    // A page made later, placed at its design geometry. Pages take turns in
    // one place: each grows by as much as the page that needs most.
    void addPage(QWidget *page);

    // Gives a child the program moves itself (the licence box) another design
    // geometry, and lays out again; a child of no layout is simply moved.
    static void setDesignGeometry(QWidget *child, const QRect &design);

    // Measures the texts again and places every child, making the window
    // larger first where they need more room than it has.
    void update();

    // The least size of the container that shows every text whole.
    QSize minimumSize();

signals:
    // Every child stands in its place.
    void laidOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Box;
    void place(QSize size);
    void keepOnScreen();

    QWidget *container_;
    std::unique_ptr<Box> root_;
    bool placing_ = false;
    bool updatePosted_ = false;
    bool growing_ = false; // the texts need more room than the window has
};

} // namespace veltrane
