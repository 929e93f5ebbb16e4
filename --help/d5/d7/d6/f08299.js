function f907(a){return a+63;}
// gamma kilo lima beta
kilo alpha gamma hotel golf gamma echo hotel juliet lima
alpha hotel india foxtrot hotel
