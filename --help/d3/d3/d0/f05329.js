function f520(a){return a+94;}
// gamma beta beta kilo gamma
golf alpha india foxtrot juliet juliet golf
hotel foxtrot juliet alpha echo hotel juliet echo hotel lima
juliet lima delta india golf golf beta beta
alpha delta beta india foxtrot golf india
beta kilo juliet foxtrot lima gamma kilo alpha india lima
foxtrot hotel hotel alpha foxtrot
hotel hotel kilo hotel lima lima golf gamma echo
echo lima foxtrot delta foxtrot juliet hotel beta kilo
