-- The latest payment a paper named (the duplicate tax card, a certificate's
-- tax) was the one whose receipt number came last as text on its day: "A9"
-- after "A10" of one book, "DT1001" of one book after "A2" of another,
-- another office's "MYS/77/O" after "A2". Every receipt taken from now on
-- carries its place in the office's counter of entries (TPT_SEQUENCE.ENTRY_SEQ):
-- each number a book gives and each key another office's payment is
-- recorded under, in the transaction that takes it. Receipts taken before
-- this step carry none: on their day they came before every receipt that
-- carries one, and among themselves follow the running numbers of their
-- books.
CREATE TABLE IF NOT EXISTS RECEIPT_ENTRY (
    RECP_NO     VARCHAR(20) NOT NULL PRIMARY KEY,
    ENTRY_SEQ   INTEGER NOT NULL
);
