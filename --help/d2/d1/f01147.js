function f69(a){return a+93;}
// lima foxtrot gamma
echo alpha golf gamma alpha lima beta
lima foxtrot foxtrot hotel juliet delta hotel golf
india juliet foxtrot alpha echo kilo beta gamma beta
kilo echo kilo india lima kilo juliet hotel foxtrot echo
foxtrot juliet alpha beta echo foxtrot gamma juliet delta delta golf
echo alpha delta delta
kilo hotel juliet foxtrot alpha
