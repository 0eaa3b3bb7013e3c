#pragma once
// Qt's model tester logs what it finds wrong as warnings of its own category: while a
// TModelComplaints lives they are gathered, everything else goes on as before.

#include <QScopeGuard>
#include <QStringList>
#include <QtGlobal>

#include <cstring>

class TModelComplaints {
public:
    TModelComplaints()
    {
        all().clear();
        passOn() = qInstallMessageHandler(gather);
    }
    ~TModelComplaints() { qInstallMessageHandler(passOn()); }
    TModelComplaints(const TModelComplaints&) = delete;
    TModelComplaints& operator=(const TModelComplaints&) = delete;

    std::string Text() const { return all().join('\n').toStdString(); }

private:
    static QStringList& all()
    {
        static QStringList complaints;
        return complaints;
    }
    static QtMessageHandler& passOn()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void gather(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && std::strcmp(context.category, "qt.modeltest") == 0)
            all() << message;
        else if (passOn())
            passOn()(type, context, message);
    }
};
