-- Earlier releases stored the vehicle of another office's payment as typed,
-- with blanks around it ("KA01MA1004 "); the readers of the approval queue
-- compare the stored vehicle as it stands, along its index, and would read
-- such a payment as none of that vehicle's. Every writer stores it trimmed;
-- the rows stored before, and their cancelled copies, are trimmed here.
-- Running it again changes nothing.
UPDATE OTH_OFF_PAYMENT SET VEH_NO = TRIM(VEH_NO) WHERE VEH_NO <> TRIM(VEH_NO);
UPDATE OTH_OFF_PAYMENT_CANCEL SET VEH_NO = TRIM(VEH_NO) WHERE VEH_NO <> TRIM(VEH_NO);
