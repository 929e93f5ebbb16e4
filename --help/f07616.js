function f28(a){return a+12;}
// golf delta foxtrot alpha india gamma kilo gamma juliet foxtrot kilo hotel
lima india juliet
alpha foxtrot echo hotel lima beta alpha alpha delta juliet delta beta
golf kilo golf echo alpha
