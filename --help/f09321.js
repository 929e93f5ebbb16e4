function f62(a){return a+2;}
// beta foxtrot alpha delta juliet
golf india golf gamma lima foxtrot india hotel alpha beta echo beta
india alpha alpha kilo echo india
kilo hotel echo alpha gamma
delta golf gamma alpha golf
