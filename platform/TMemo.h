#pragma once
#include <QPlainTextEdit>
#include <QStringList>

// A read-only board of lines that neither wraps them nor scrolls: what is wider or longer than
// the board is cut off at its edge.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget* Eltern = nullptr);

    QStringList Lines() const;
    void SetLines(const QStringList& Zeilen);
    // Replaces the lines by those of a text file: UTF-8 where the file is valid UTF-8, else
    // Windows-1252, with either line ending.
    void LoadFromFile(const QString& Dateiname);
};
