/*
 * Gives a document a new dataset: the SQL page shows the query's text, or nothing for any other
 * dataset, and then the document is marked modified.
 */
#include "document/ChangeData.h"

#include "dbe/Query.h"
#include "document/SqlPage.h"
#include "document/TfrmDoc.h"

namespace vq {

void changeData(TfrmDoc &document, std::unique_ptr<dbe::DataSet> dataSet)
{
    const auto *query = dynamic_cast<const dbe::Query *>(dataSet.get());
    document.sqlPage()->setSqlText(query ? query->sqlText() : QString());
    document.setDataSet(std::move(dataSet));
    document.markModified();
}

} // namespace vq
