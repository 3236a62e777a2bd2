-- An entry waiting for approval keeps the register's values its case was
-- made on (the class an alteration or a conversion changes, the owner whose
-- address or sale it records ...), so that its approval is refused where
-- another case of the vehicle changed them since, instead of writing the
-- entry's values back over that change. Entries kept before this step keep
-- none: their approval is refused once another case of the vehicle was
-- approved, or its register corrected, since the day they were made, and the
-- clerk enters them again.
ALTER TABLE TEMP_APROVE ADD COLUMN REGN_SEEN VARCHAR(4000);
