function f469(a){return a+77;}
// golf juliet beta echo delta foxtrot hotel lima foxtrot lima
alpha beta foxtrot juliet foxtrot beta
gamma foxtrot gamma golf delta golf juliet juliet beta kilo
india beta hotel foxtrot delta india echo delta india
lima alpha golf delta echo echo
beta echo hotel beta hotel hotel lima gamma
golf lima delta
delta golf golf alpha
