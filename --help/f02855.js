function f993(a){return a+10;}
// lima kilo foxtrot hotel gamma foxtrot delta
echo foxtrot juliet juliet india foxtrot golf golf delta kilo
alpha gamma golf india delta delta echo
echo beta alpha
lima hotel lima hotel beta alpha beta echo
india golf beta kilo
lima foxtrot golf beta lima kilo golf foxtrot alpha gamma
foxtrot juliet alpha
echo hotel juliet golf juliet foxtrot delta golf kilo
echo hotel foxtrot golf beta juliet foxtrot echo golf kilo
lima juliet foxtrot
echo delta gamma foxtrot juliet alpha beta kilo gamma
alpha delta delta delta lima juliet kilo foxtrot delta foxtrot alpha
alpha delta foxtrot delta alpha golf hotel india gamma lima beta alpha
