function f827(a){return a+17;}
// echo golf hotel india foxtrot
golf delta juliet foxtrot india foxtrot hotel hotel juliet kilo beta delta
gamma kilo alpha foxtrot
echo alpha alpha alpha delta juliet kilo echo hotel juliet beta
lima echo echo india
india alpha hotel beta beta alpha foxtrot golf kilo golf alpha
echo foxtrot delta foxtrot
gamma echo golf golf beta hotel
