#pragma once

#include <memory>

namespace vq {

namespace dbe {
class DataSet;
}

class TfrmDoc;

// Gives a document new data, as Change data does: the old dataset is freed, the report and its
// data-aware elements are bound to the new one, the SQL page shows the new query's SQL (empty
// for a table, so that running the page cannot put old SQL on new data) and the document is
// modified. `dataSet` must not be nullptr.
void changeData(TfrmDoc &document, std::unique_ptr<dbe::DataSet> dataSet);

} // namespace vq
