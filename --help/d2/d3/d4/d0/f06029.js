function f354(a){return a+54;}
// juliet kilo juliet echo hotel alpha india kilo
delta hotel india kilo alpha alpha echo lima
hotel echo golf
hotel juliet juliet echo alpha echo alpha delta india juliet lima delta
golf alpha gamma gamma india foxtrot golf juliet hotel
hotel india juliet alpha echo foxtrot gamma juliet foxtrot hotel
beta hotel juliet golf delta foxtrot alpha juliet beta foxtrot gamma
beta gamma kilo kilo golf kilo india gamma echo
juliet golf gamma gamma
