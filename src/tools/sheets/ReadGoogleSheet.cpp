#include "ReadGoogleSheet.h"

#include "DesktopUrlOpener.h"
#include "ExportLineSplitter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>

namespace {

QString Encoded(const QString& part) {
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

} // namespace

QString ReadGoogleSheet::BaseUrlFromEnvironment() {
    const QString fromEnvironment = qEnvironmentVariable(kBaseUrlVariable);
    return fromEnvironment.isEmpty() ? QString::fromLatin1(kDefaultBaseUrl) : fromEnvironment;
}

ReadGoogleSheet::ReadGoogleSheet(QString url, SheetLog sheetLog, std::unique_ptr<IUrlOpener> urlOpener)
    : baseUrl(std::move(url)), log(std::move(sheetLog)), opener(std::move(urlOpener)) {
    while (baseUrl.endsWith(QLatin1Char('/'))) {
        baseUrl.chop(1);
    }
    if (!opener) {
        opener = std::make_unique<DesktopUrlOpener>();
    }
}

// Identifiers come from the command line or a settings file: encoded, so that an "&" or "#" in
// one cannot add parameters to the address or cut it short.
QUrl ReadGoogleSheet::ExportUrl(const QString& id, const QString& gridId) const {
    return QUrl(baseUrl + QStringLiteral("/spreadsheet/ccc?key=") + Encoded(id) +
                QStringLiteral("&usp=sharing&output=csv&id=KEY&gid=") + Encoded(gridId));
}

QUrl ReadGoogleSheet::EditUrl(const QString& sheetId, const QString& gridId) const {
    return QUrl(baseUrl + QStringLiteral("/spreadsheets/d/") + Encoded(sheetId) +
                QStringLiteral("/edit#gid=") + Encoded(gridId));
}

bool ReadGoogleSheet::GetTable(const QString& id, const QString& gridId,
                               const std::function<void(Table)>& callBack) const {
    return LoadWebClient(id, gridId, [&](const QString& text) { GetTableCvs(text, callBack); });
}

void ReadGoogleSheet::GetTableCvs(const QString& csvString, const std::function<void(Table)>& callBack) {
    callBack(ReadTable(csvString));
}

ReadGoogleSheet::Table ReadGoogleSheet::ReadTable(const QString& csvText, const SheetPlace& place) {
    qsizetype openQuoteLine = -1;
    const QStringList lines = SmartSplit(csvText, &openQuoteLine);
    if (openQuoteLine >= 0) {
        throw SheetError(place.At({openQuoteLine}) +
                         QStringLiteral(": a quote opens here and is never closed"));
    }
    Table table;
    for (const QString& line : lines) {
        Row row;
        for (QString& cell : SplitCsvLine(line)) {
            row.append(cell.replace(QLatin1String("\"\""), QLatin1String("\"")));
        }
        table.append(std::move(row));
    }
    return table;
}

ReadGoogleSheet::Grid ReadGoogleSheet::SplitCsvGrid(const QString& csvText) {
    const QStringList lines = SmartSplit(csvText);
    QList<QStringList> cells;
    qsizetype width = 0;
    for (const QString& line : lines) {
        cells.append(SplitCsvLine(line));
        width = std::max(width, cells.last().size());
    }
    Grid grid(width + 1, QList<Cell>(lines.size() + 1));
    for (qsizetype y = 0; y < cells.size(); ++y) {
        for (qsizetype x = 0; x < cells[y].size(); ++x) {
            QString cell = cells[y][x];
            cell.replace(QLatin1String("\"\""), QLatin1String("\""));
            grid[x][y] = cell;
        }
    }
    return grid;
}

QStringList ReadGoogleSheet::SmartSplit(const QString& csvString, qsizetype* openQuoteLine) {
    QStringList lines;
    QString current;
    bool inQuotes = false;
    qsizetype quoteLine = 0;
    for (qsizetype i = 0; i < csvString.size(); ++i) {
        const QChar ch = csvString[i];
        if (!inQuotes) {
            if (ch == u'"') {
                inQuotes = true;
                quoteLine = lines.size();
            } else if (ch == u'\r') {
                lines.append(current);
                current.clear();
            } else {
                current.append(ch);
            }
        } else if (ch == u'"') {
            if (i + 1 < csvString.size() && csvString[i + 1] == u'"') {
                current.append(ch);
                ++i;
            } else {
                inQuotes = false;
            }
        } else {
            current.append(ch);
        }
    }
    lines.append(current);
    if (openQuoteLine != nullptr) {
        *openQuoteLine = inQuotes ? quoteLine : -1;
    }
    return lines;
}

QStringList ReadGoogleSheet::SplitCsvLine(const QString& line) {
    return ExportLineSplitter::Split(line);
}

ReadGoogleSheet::Table ReadGoogleSheet::TableFromGrid(const Grid& grid) {
    const qsizetype width = grid.size() - 1;
    const qsizetype lines = grid.isEmpty() ? 0 : grid[0].size() - 1;
    Table table;
    for (qsizetype y = 0; y < lines; ++y) {
        Row row;
        for (qsizetype x = 0; x < width; ++x) {
            row.append(grid[x][y]);
        }
        table.append(row);
    }
    return table;
}

bool ReadGoogleSheet::LoadWebClient(const QString& id, const QString& gridId,
                                    const std::function<void(const QString&)>& callBack) const {
    return LoadWebClient3(ExportUrl(id, gridId), callBack);
}

bool ReadGoogleSheet::LoadWebClient3(const QUrl& url,
                                     const std::function<void(const QString&)>& callBack) const {
    if (QCoreApplication::instance() == nullptr) {
        log.Warning(QStringLiteral("Download of %1 needs a running application").arg(url.toDisplayString()));
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    const QString tooLarge = QStringLiteral("larger than the size cap of %1 bytes").arg(maxDownloadBytes);
    QString abortReason; // set before this code aborts the download
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&] {
            abortReason = QStringLiteral("not complete within %1 s").arg(deadlineMs / 1000.0);
            reply->abort();
        });
        // The total is the announced length (-1 when the server gives none).
        QObject::connect(
            reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 received, qint64 total) {
                if ((received > maxDownloadBytes || total > maxDownloadBytes) && abortReason.isEmpty()) {
                    abortReason = tooLarge;
                    reply->abort();
                }
            });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(deadlineMs);
        if (!reply->isFinished()) {
            loop.exec();
        }
    }
    // An error page is not a table: failing here keeps it from reading as an empty sheet.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (abortReason.isEmpty() && reply->error() == QNetworkReply::NoError &&
        reply->bytesAvailable() > maxDownloadBytes) {
        abortReason = tooLarge;
    }
    if (!abortReason.isEmpty() || reply->error() != QNetworkReply::NoError ||
        (status.isValid() && status.toInt() / 100 != 2)) {
        QString reason = QStringLiteral("HTTP status %1").arg(status.toInt());
        if (!abortReason.isEmpty()) {
            reason = abortReason;
        } else if (reply->error() == QNetworkReply::OperationCanceledError ||
                   reply->error() == QNetworkReply::TimeoutError) {
            // Only the transfer time-out cancels a download that this code did not abort.
            reason = QStringLiteral("no answer within %1 s").arg(transferTimeoutMs / 1000.0);
        } else if (reply->error() != QNetworkReply::NoError) {
            reason = reply->errorString();
        }
        log.Warning(QStringLiteral("Download of %1 failed: %2").arg(url.toDisplayString(), reason));
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(reply->readAll());
    log.Info(text);
    callBack(text);
    return true;
}

bool ReadGoogleSheet::OpenUrl(const QString& sheetId, const QString& gridId) const {
    return opener->Open(EditUrl(sheetId, gridId));
}

qsizetype ReadGoogleSheet::RecordCount(const Table& table) {
    qsizetype count = 0;
    for (qsizetype i = 2; i < table.size(); ++i) {
        const Row& row = table[i];
        if (row.isEmpty() || !row[0].has_value() || row[0]->isEmpty()) {
            break;
        }
        ++count;
    }
    return count;
}

qsizetype ReadGoogleSheet::ColumnOf(const Table& table, const QString& name) {
    if (table.isEmpty()) {
        return -1;
    }
    for (qsizetype column = 0; column < table[0].size(); ++column) {
        if (HeaderName(table[0][column]) == name) {
            return column;
        }
    }
    return -1;
}

QString ReadGoogleSheet::HeaderName(const Cell& cell) {
    QString name = cell.value_or(QString());
    return name.remove(QLatin1Char('\r'));
}

QString ReadGoogleSheet::TakeCell(Row& row, qsizetype column) {
    if (column >= row.size()) {
        return {};
    }
    if (!row[column].has_value()) {
        row[column] = QString();
    }
    QString cell = *row[column];
    return cell.remove(QLatin1Char('\r'));
}
