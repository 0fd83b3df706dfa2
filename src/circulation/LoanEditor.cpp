/*
 * Gives each loan editor the frame with the shared instructions, then sets its object name, window
 * title and the 32 by 32 picture from the large image list.
 */
#include "LoanEditor.h"

#include <QLabel>

LoanEditor::LoanEditor(const char* name, const QString& title, ImageLists::Large picture,
                       QWidget* parent)
    : EditorFrame(tr("Fill all the fields bellow and click 'Update' button to be able to "
                     "Add a records.Click 'Reset'  to clear all fields and 'Cancel'  if "
                     "you want to cancel"),
                  parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    Image1->setPixmap(ImageLists::i32x32(picture).pixmap(32, 32));
}
