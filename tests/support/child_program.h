#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// The test program itself, started again as another process that runs only
// the tests `filter` names, with `variable` telling them where to work; the
// tests skip themselves without it. Returns what the child said up to and
// including `word` on its standard output, or all it said if it never did.
inline QByteArray StartChildTests(QProcess& child, const QString& filter, const QString& variable, const QString& value,
                                  const QByteArray& word, QStringList arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    child.setProcessEnvironment(environment);
    arguments << QStringLiteral("--gtest_filter=") + filter;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray said;
    if (!child.waitForStarted()) return said;
    while (!said.contains(word) && child.waitForReadyRead(30000)) said += child.readAllStandardOutput();
    if (!said.contains(word)) said += child.readAllStandardError();
    return said;
}
