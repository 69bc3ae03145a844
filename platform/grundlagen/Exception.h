// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <exception>

// Every error of the program: it carries the German text that the standard report shows.
class Exception : public std::exception
{
public:
    explicit Exception(const QString& NeueMeldung);

    const QString& Message() const { return Meldung; }
    const char* what() const noexcept override { return MeldungUtf8.constData(); }

private:
    QString Meldung;
    QByteArray MeldungUtf8;
};

// A value does not fit the field, argument or index it is stored into.
class ERangeError : public Exception
{
public:
    ERangeError();
};

// The result of an integer operation does not fit its 32 bits.
class EIntOverflow : public Exception
{
public:
    EIntOverflow();
};

// An error about a file whose cause, a sentence without the file's name, is kept apart, so
// that a message of another wording can say it.
class EDateifehler : public Exception
{
public:
    EDateifehler(const QString& NeueMeldung, const QString& Grund);

    const QString& Grund() const { return Ursache; }

private:
    QString Ursache;
};

// A file cannot be opened or read: missing, not permitted, not an ordinary file, too large.
class EFOpenError : public EDateifehler
{
public:
    EFOpenError(const QString& Dateiname, const QString& Grund);
};

// A file cannot be made or written: its folder missing, not permitted, not an ordinary file, or
// one the program must not write.
class EFCreateError : public EDateifehler
{
public:
    EFCreateError(const QString& Dateiname, const QString& Grund);
};

// A shared library cannot be loaded: missing, not an ordinary file, cut short, built for another
// machine, refused by the loader, or without the function asked for.
class EModulfehler : public EDateifehler
{
public:
    EModulfehler(const QString& Dateiname, const QString& Grund);
};

// A file was read but does not hold a picture that the program can use.
class EInvalidGraphic : public Exception
{
public:
    EInvalidGraphic(const QString& Dateiname, const QString& Grund);
};
