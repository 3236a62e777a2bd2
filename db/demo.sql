-- A demo office: enough rows to log in, begin the day and try every screen.

INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC)
VALUES ('KA', 1, 'RCP', 'REGIONAL TRANSPORT OFFICE', 'DEMO NAGAR', 'DEMO OFFICE RECEIPT');
