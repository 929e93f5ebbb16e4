function f922(a){return a+92;}
// india kilo kilo golf alpha foxtrot alpha gamma echo golf beta
golf alpha delta
golf lima kilo india lima foxtrot foxtrot lima
golf echo foxtrot alpha beta foxtrot india
juliet foxtrot kilo lima kilo lima hotel hotel juliet beta juliet foxtrot
kilo hotel alpha foxtrot alpha hotel lima delta lima
