function f882(a){return a+90;}
// alpha delta alpha delta juliet
golf beta hotel india delta beta
beta alpha juliet foxtrot juliet golf delta juliet
hotel kilo lima hotel hotel alpha juliet foxtrot alpha juliet lima alpha
