-- Tables of the current structure. Every column is text; widths are enforced
-- (velmar_makedb rewrites each column as case-blind TEXT(n) with a width check).

CREATE TABLE User_Defination (
  UserNamee TEXT(10) NOT NULL,
  Passwordd TEXT(128) NOT NULL,
  Name TEXT(15),
  Family TEXT(20),
  Access_Level TEXT(1),
  PRIMARY KEY (UserNamee)
);
