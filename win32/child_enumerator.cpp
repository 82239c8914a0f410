#include "child_enumerator.h"

#include <algorithm>
#include <vector>

#include "accessible.h"
#include "com.h"
#include "accessibility_library.h"
#include "reader_item.h"

namespace win32 {

namespace {

// The children as they are at each step: a control built or gone in
// between is met or passed over from there on.
class ChildEnumerator final : public ComObject<ChildEnumerator, IEnumVARIANT> {
public:
    // IUnknown: the enumerator stands for its owner, who answers for every
    // interface but its own, IUnknown included.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(id, enumVariantId)) {
            AddRef();
            *object = static_cast<IEnumVARIANT*>(this);
            return S_OK;
        }
        return owner_->QueryInterface(id, object);
    }

    // IEnumVARIANT
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override
    {
        if (!items)
            return E_POINTER;
        if (fetched)
            *fetched = 0;
        ReaderTree* tree = ReaderTree::present(tree_);
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            const std::vector<std::size_t> rows = ReaderItem(*tree, row_).children();
            ULONG given = 0;
            for (; given < count && next_ < rows.size(); ++given, ++next_) {
                VariantInit(&items[given]);
                items[given].vt = VT_DISPATCH;
                items[given].pdispVal = tree->object(rows[next_]);
            }
            if (fetched)
                *fetched = given;
            return given == count ? S_OK : S_FALSE;
        });
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        ReaderTree* tree = ReaderTree::present(tree_);
        if (!tree)
            return CO_E_OBJNOTCONNECTED;
        return guarded([&] {
            const std::size_t total = ReaderItem(*tree, row_).children().size();
            next_ = std::min<std::size_t>(next_ + count, total);
            return next_ == total ? S_FALSE : S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        next_ = 0;
        return S_OK;
    }
    // A new enumerator at this one's place, which goes on from there on its own.
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override
    {
        if (!copy)
            return E_POINTER;
        *copy = create(owner_, tree_, row_, next_);
        return *copy ? S_OK : E_OUTOFMEMORY;
    }

private:
    friend ComObject;
    ChildEnumerator(ComPtr<IAccessible> owner, std::shared_ptr<ReaderTree*> tree, std::size_t row,
                    std::size_t next)
        : owner_(std::move(owner)), tree_(std::move(tree)), row_(row), next_(next)
    {
    }
    ~ChildEnumerator() = default;

    ComPtr<IAccessible> owner_;
    std::shared_ptr<ReaderTree*> tree_;
    std::size_t row_;
    std::size_t next_;  // the place of the next child to hand out
};

}  // namespace

IEnumVARIANT* newChildEnumerator(IAccessible* owner, std::shared_ptr<ReaderTree*> tree, std::size_t row)
{
    owner->AddRef();
    return ChildEnumerator::create(ComPtr<IAccessible>(owner), std::move(tree), row, std::size_t{0});
}

}  // namespace win32
