function f815(a){return a+45;}
// echo india foxtrot beta
gamma gamma hotel golf juliet juliet golf foxtrot gamma hotel juliet
lima juliet alpha golf india india delta lima gamma juliet
juliet kilo hotel beta gamma
india foxtrot hotel
golf delta golf golf
