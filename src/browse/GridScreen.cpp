#include "GridScreen.h"

#include "FRM_FILTER.h"
#include "FRM_SEARCH.h"
#include "FRM_SORT.h"
#include "OpenBrowseDialog.h"
#include "data/library/Globals.h"
#include "ui/ImageLists.h"
#include "ui/KeyFilter.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/ScreenHeader.h"
#include "ui/ScreenPlacement.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon standardIcon(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

// The picture of an action button, by its caption.
QIcon actionIcon(const QString& caption)
{
    if (caption == QLatin1String("Add New"))
        return ImageLists::i32x32(ImageLists::Large::Add);
    if (caption == QLatin1String("Modify"))
        return ImageLists::i32x32(ImageLists::Large::Modify);
    if (caption == QLatin1String("Return"))
        return ImageLists::i32x32(ImageLists::Large::ReturnedBooks);
    return standardIcon(QStyle::SP_TrashIcon); // Delete, Remove
}

} // namespace

GridScreen::GridScreen(const GridScreenConfig& config, QWidget* parent)
    : QWidget(parent)
    , Header(new ScreenHeader(config.icon, 40, config.title, config.description, this))
    , Caption(DataGrid::captionBar(config.gridCaption, this))
    , DataGrid1(new DataGrid(this))
    , Frame1(new QFrame(this))
    , txtcount(new QLineEdit(Frame1))
    , Label12(new QLabel(QStringLiteral("  of"), Frame1))
    , lblmax(new QLabel(Frame1))
    , LoadProgress(new QProgressBar(this))
    , m_config(config)
{
    setObjectName(config.objectName);
    setWindowTitle(config.windowTitle);
    setWindowIcon(ImageLists::i32x32(config.icon));
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtcount->setObjectName(QStringLiteral("txtcount"));
    Label12->setObjectName(QStringLiteral("Label12"));
    lblmax->setObjectName(QStringLiteral("lblmax"));
    LoadProgress->setObjectName(QStringLiteral("LoadProgress"));
    m_rs.setObjectName(config.recordSetName);
    m_rs.setReadsInBackground(true);
    if (config.readerPlan)
        m_rs.setReaderPlan(*config.readerPlan);
    for (const auto& [field, type] : config.fieldTypes)
        m_rs.setFieldType(field, type);

    DataGrid1->setColumns(config.columns);
    setFocusProxy(DataGrid1); // work starts in the list: the arrows move it at once

    // Below a double line: icon and texts, the picture buttons, the navigation bar.

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    auto add = [&](QToolButton* button) {
        if (button)
            buttons->addWidget(button->parentWidget());
    };
    if (!config.command1.isEmpty())
        Command1 = pictureButton(QStringLiteral("Command1"), config.command1,
                                 actionIcon(config.command1), this);
    if (!config.command2.isEmpty())
        Command2 = pictureButton(QStringLiteral("Command2"), config.command2,
                                 actionIcon(config.command2), this);
    Command3 = pictureButton(QStringLiteral("Command3"), QStringLiteral("Search"),
                             standardIcon(QStyle::SP_FileDialogContentsView), this);
    Command4 = pictureButton(QStringLiteral("Command4"), QStringLiteral("Filter"),
                             standardIcon(QStyle::SP_FileDialogListView), this);
    Command5 = pictureButton(QStringLiteral("Command5"), QStringLiteral("Sort"),
                             standardIcon(QStyle::SP_ArrowDown), this);
    Command6 = pictureButton(QStringLiteral("Command6"), config.command6,
                             actionIcon(config.command6), this);
    Command7 = pictureButton(QStringLiteral("Command7"), QStringLiteral("Reload"),
                             standardIcon(QStyle::SP_BrowserReload), this);
    Command8 = pictureButton(QStringLiteral("Command8"), QStringLiteral("Close"),
                             standardIcon(QStyle::SP_DialogCloseButton), this);
    for (QToolButton* b :
         {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8})
        add(b);
    for (QToolButton* b : {Command1, Command2, Command6})
        if (b)
            b->setEnabled(false); // until the screen's own action is attached

    auto navButton = [this](const char* name, QStyle::StandardPixmap pixmap) {
        auto* b = new QToolButton(Frame1);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(standardIcon(pixmap));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, b] { navigate(b); });
        return b;
    };
    Command11 = navButton("Command11", QStyle::SP_MediaSkipBackward);
    Command12 = navButton("Command12", QStyle::SP_MediaSeekBackward);
    Command13 = navButton("Command13", QStyle::SP_MediaSeekForward);
    Command14 = navButton("Command14", QStyle::SP_MediaSkipForward);
    txtcount->setFrame(false);
    txtcount->setAlignment(Qt::AlignCenter);
    txtcount->setFixedWidth(70);
    txtcount->setBackgroundRole(QPalette::Button);
    txtcount->setAutoFillBackground(false);
    QPalette faceColour = txtcount->palette();
    faceColour.setColor(QPalette::Base, faceColour.color(QPalette::Button));
    txtcount->setPalette(faceColour);
    KeyFilter::allowOnly(txtcount, KeyFilter::Digits, true);
    lblmax->setAlignment(Qt::AlignCenter);
    lblmax->setMinimumWidth(70);
    Frame1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* nav = new QHBoxLayout(Frame1);
    nav->setContentsMargins(4, 2, 4, 2);
    nav->setSpacing(2);
    nav->addWidget(Command11);
    nav->addWidget(Command12);
    nav->addWidget(txtcount);
    nav->addWidget(Label12);
    nav->addWidget(lblmax);
    nav->addWidget(Command13);
    nav->addWidget(Command14);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Header, 1);
    bottom->addLayout(buttons);
    auto* lines = new QFrame(this);
    lines->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    lines->setLineWidth(1);
    lines->setMidLineWidth(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    layout->addWidget(Caption);
    layout->addWidget(DataGrid1, 1);
    layout->addSpacing(6);
    layout->addWidget(lines);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    // No total is known before the last row: the bar only shows that reading goes on, the
    // counter how far it has come.
    LoadProgress->setRange(0, 0);
    LoadProgress->setTextVisible(false);
    LoadProgress->setMaximumWidth(120);
    LoadProgress->setToolTip(QStringLiteral("Reading the list..."));
    LoadProgress->hide();
    auto* navRow = new QHBoxLayout;
    navRow->addStretch();
    navRow->addWidget(LoadProgress);
    navRow->addWidget(Frame1);
    layout->addSpacing(4);
    layout->addLayout(navRow);

    connect(Command3, &QToolButton::clicked, this, &GridScreen::openSearch);
    connect(Command4, &QToolButton::clicked, this, &GridScreen::openFilter);
    connect(Command5, &QToolButton::clicked, this, &GridScreen::openSort);
    connect(Command7, &QToolButton::clicked, this, &GridScreen::reloadRecord);
    connect(Command8, &QToolButton::clicked, this, &GridScreen::closeScreen);
    connect(txtcount, &QLineEdit::textChanged, this, &GridScreen::txtcount_Change);
    connect(DataGrid1, &DataGrid::rowChanged, this, &GridScreen::fill_rec_track_info);
    connect(&m_rs, &RecordSet::rowsAppended, this, &GridScreen::fill_rec_track_info);
    connect(&m_rs, &RecordSet::rowsReset, this, &GridScreen::showLoading);
    connect(&m_rs, &RecordSet::loaded, this, &GridScreen::showLoading);
    connect(&m_rs, &RecordSet::readFailed, this,
            [](const DbError& error) { ModProcedures::show_error(error); });
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this, this, &GridScreen::pressDefault,
                                Qt::WidgetWithChildrenShortcut);
    new QShortcut(QKeySequence(Qt::Key_Enter), this, this, &GridScreen::pressDefault,
                  Qt::WidgetWithChildrenShortcut);
    (void)enter;

    load();
}

QToolButton* GridScreen::pictureButton(const QString& name, const QString& caption,
                                       const QIcon& icon, QWidget* parent)
{
    // The picture is the button; its word is a small label under it.
    auto* holder = new QWidget(parent);
    auto* button = new QToolButton(holder);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(48, 44);
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    auto* label = new QLabel(caption, holder);
    label->setObjectName(name + QStringLiteral("Caption"));
    label->setAlignment(Qt::AlignCenter);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    label->setFont(small);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addWidget(label);
    return button;
}

void GridScreen::setAction(QToolButton* button, std::function<void()> action)
{
    button->setEnabled(true);
    connect(button, &QToolButton::clicked, this, std::move(action));
}

void GridScreen::load()
{
    try {
        m_rs.open(db_connection, m_config.statement, m_config.parameters, RecordSet::Kind::Grid);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    DataGrid1->setRecordSet(&m_rs);
    fill_rec_track_info();
    showLoading();
}

// What needs every row (search, filter, sort, the last row) waits until all are read.
void GridScreen::showLoading()
{
    const bool loading = m_rs.isLoading();
    LoadProgress->setVisible(loading);
    for (QToolButton* button : {Command3, Command4, Command5, Command14})
        button->setEnabled(!loading);
    if (loading)
        DataGrid1->viewport()->setCursor(Qt::BusyCursor);
    else
        DataGrid1->viewport()->unsetCursor();
    fill_rec_track_info();
}

void GridScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ScreenPlacement::place(this, ModProcedures::center_on_screen);
}

void GridScreen::fill_rec_track_info()
{
    try {
        txtcount->setText(m_rs.recordCount() > 0 ? QString::number(m_rs.absolutePosition())
                                                 : QStringLiteral("0"));
        lblmax->setText(QString::number(m_rs.recordCount()));
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void GridScreen::txtcount_Change()
{
    const QString text = txtcount->text();
    if (text.isEmpty())
        return;
    int digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    const long long value = text.left(digits).toLongLong(); // not a number: 0
    if (value < 1 || value > m_rs.recordCount())
        return;
    try {
        m_rs.setAbsolutePosition(int(value));
        fill_rec_track_info();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void GridScreen::navigate(QToolButton* button)
{
    const int count = m_rs.recordCount();
    const int position = m_rs.absolutePosition();
    if (button == Command11 && count > 1)
        m_rs.moveFirst();
    else if (button == Command12 && position > 1)
        m_rs.movePrevious();
    else if (button == Command13 && position < count && count > 1)
        m_rs.moveNext();
    else if (button == Command14 && count > 1)
        m_rs.moveLast();
    fill_rec_track_info();
}

void GridScreen::reloadRecord()
{
    if (!m_rs.isOpen()) { // its first read failed (a server that went away): read it anew
        load();
        return;
    }
    try {
        m_rs.clearFilter();
        m_rs.requery();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void GridScreen::reloadAt(int position)
{
    try {
        m_rs.requeryAt(position);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void GridScreen::openSearch()
{
    openBrowseDialog<FRM_SEARCH>(m_rs, DataGrid1, this);
}
void GridScreen::openFilter()
{
    openBrowseDialog<FRM_FILTER>(m_rs, DataGrid1, this);
}
void GridScreen::openSort()
{
    openBrowseDialog<FRM_SORT>(m_rs, DataGrid1, this);
}

void GridScreen::closeScreen()
{
    screenWindow(this)->close();
}

// Enter anywhere on the screen presses its default button; on a button it presses that one.
void GridScreen::pressDefault()
{
    if (auto* focused = qobject_cast<QToolButton*>(focusWidget())) {
        focused->click();
        return;
    }
    QToolButton* target = m_config.defaultButton == 1   ? Command1
                          : m_config.defaultButton == 2 ? Command2
                                                        : Command3;
    if (target && target->isEnabled())
        target->click();
}

QList<int> GridScreen::exportedFields() const
{
    QList<int> fields;
    for (qsizetype c = 0; c < m_config.columns.size(); ++c)
        if (m_config.columns[c].visible && !DataGrid1->isColumnHidden(int(c)))
            fields << m_rs.fieldIndex(m_config.columns[c].field);
    return fields;
}
